/*
 * Plays real matches, started through the game's own entry, and checks the rules by their effect
 * on bodies, scores, bursts and sound channels. The helpers reach the running match through
 * match(), so a test calls start() before it touches a top. Tests that need exact numbers place
 * the tops with hold(), give them a velocity, let one step pass and compare the result with a sum
 * worked out by hand. The longer ones wait with within() until the score or a top's morto changes.
 */
#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics3d/Contact3D.h"
#include "games/spinning-tops/Beyblade.h"
#include "games/spinning-tops/ControllerBeyBlade.h"
#include "games/spinning-tops/entry.h"
#include "tests/match/MatchTest.h"

namespace brenvale::spinning_tops {
namespace {

// Expected velocities are worked out as acceleration times this, so they hold only if a wait of
// this length runs exactly one physics step.
constexpr double kStep = 1.0 / 60;
constexpr float kClose = 1e-3F;

struct SpinningTops : GameTest<ControllerBeyBlade> {
    static Beyblade& red() { return *match().giocatoreSUD; }
    static Beyblade& blue() { return *match().giocatoreNORD; }

    /// Only what a test sets moves the top: no pull, no drag, and it stands still where it is put.
    static Body3D& hold(Beyblade& top, Vec3 where) {
        // This lasts after the call, so a test that wants the pull must set it again after hold(),
        // as the pull test does for each distance.
        top.potenzaAttrazioneCentro = 0;
        Body3D& body = *top.myRigidbody;
        body.setDrag(0).setPosition(where).setVelocity(Vec3::zero());
        return body;
    }

    static Contact3D touchBy(Beyblade& other) {
        Contact3D contact;
        contact.collider = other.collisore;
        contact.body = other.myRigidbody;
        contact.point = other.node().position();
        return contact;
    }

    // Counts the whole pool, whichever top a burst belongs to.
    static long burstsShowing() {
        return std::ranges::count_if(VFXManager::Instance()->pool->oggettiPool,
                                     [](const Ref<Node>& burst) { return burst->isActive(); });
    }
    static long channelsPlaying() {
        return std::ranges::count_if(AudioManager::Instance()->canali,
                                     [](const Ref<AudioPlayer>& channel) { return channel->isPlaying(); });
    }

    void step() { wait(kStep); }
};

TEST_F(SpinningTops, AboveItsSpeedLimitATopGoesOnAtTheLimitInTheSameDirection) {
    start(entry());
    Body3D& body = hold(red(), {0, 0, -1});
    // The speed is 15, as 9 and 12 are sides of a 3-4-5 triangle. Cut to the limit of 5.5 it
    // becomes 3.3 and 4.4, and x / z is still 0.75.
    body.setVelocity({9, 0, 12});
    step();
    const Vec3 velocity = body.velocity();
    EXPECT_NEAR(velocity.length(), red().velocitaMassima, kClose);
    EXPECT_NEAR(velocity.x / velocity.z, 0.75F, kClose);
}

TEST_F(SpinningTops, ThePullTowardsTheMiddleGrowsFasterThanTheDistanceTo1Point7TimesAt2) {
    start(entry());
    match().node().get<SphereCollider3D>()->setEnabled(false);  // So that a top at 2 stays in play.
    // Blue stands off red's line, at least 1.5 from each place where red is put.
    hold(blue(), {0, 0, 1.5F});
    struct Case {
        float distance;
        float growth;
    };
    // The growth is 1 + 0.35 × distance. At 2 the force is 10 × 2 × 1.7 = 34, which on a mass of 1
    // gives 34 / 60 = 0.57 towards the middle in one step; divided by the step and the distance
    // that is 17 again.
    for (const Case& at : {Case{0, 1}, Case{1, 1.35F}, Case{2, 1.7F}}) {
        Body3D& body = hold(red(), {at.distance, 0, 0});
        red().potenzaAttrazioneCentro = 10;
        step();
        // The pull points to minus x, hence the sign. The floor avoids a division by zero in the
        // middle, where it also magnifies the slightest drift into a failure.
        const float perUnit = -body.velocity().x / static_cast<float>(kStep) / std::max(at.distance, 1e-6F);
        EXPECT_NEAR(perUnit, at.distance == 0 ? 0 : 10 * at.growth, 0.01F) << "at " << at.distance;
    }
}

TEST_F(SpinningTops, TheComputerWaitsOutTheCountdownAndASecondThenSteersAtRedButNotAtAFallenRed) {
    start(entry(), Difficolta::Hard);
    EXPECT_TRUE(blue().CPU);
    EXPECT_FALSE(red().CPU);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    EXPECT_EQ(blue().difficolta, 0) << "never steers before its first draw";
    // By now the first draw must have been made, within the range that tree() sets for hard.
    wait(1.1);
    const Vec2 hard = match().intervalloDifficoltaHard;
    EXPECT_GE(blue().difficolta, hard.x);
    EXPECT_LE(blue().difficolta, hard.y);

    hold(red(), {0, 0, -1.2F});
    Body3D& body = hold(blue(), {0.9F, 0, 0});
    // This is the chance of steering in a physics step, so 1 takes the luck out of the next one.
    blue().difficolta = 1;
    step();
    // Straight at red, at full acceleration, since red is further than 1 away.
    const Vec3 towardsRed = Vec3{-0.9F, 0, -1.2F} / 1.5F;
    // Red lies 1.5 away, so the direction is (-0.6, 0, -0.8). An acceleration of 12 over 1/60 s
    // gives 0.2, which makes -0.12 in x and -0.16 in z.
    EXPECT_NEAR(distance(body.velocity(), towardsRed * blue().velocita * static_cast<float>(kStep)), 0,
                kClose);

    red().Muori();
    // Stilled again, so that a velocity after the step could only come from steering at the fallen
    // red.
    hold(blue(), {0.9F, 0, 0});
    step();
    EXPECT_EQ(body.velocity(), Vec3::zero());
}

TEST_F(SpinningTops, AClashPushesTheSlowerTopUpToTwiceAsHardAndTheFasterOneBurstsAndRings) {
    struct Case {
        float redSpeed;
        float blueSpeed;
        long bursts;
    };
    // At 0 against 3 only blue is the faster and bursts. At 2 against 2 neither is slower, so both
    // do.
    for (const Case& clash : {Case{0, 3, 1}, Case{2, 2, 2}}) {
        // A new match for each case, so that the bursts and sounds of the last one are not counted
        // again.
        start(entry());
        wait(1.5);  // Past the countdown's whistle, so that channel 0 is free.
        ASSERT_FALSE(AudioManager::Instance()->IsChannelPlaying(0));
        const long playing = channelsPlaying();
        Body3D& redBody = hold(red(), {0, 0, -0.5F});
        Body3D& blueBody = hold(blue(), {0, 0, 0.5F});
        // The tops move along x but stand apart along z, so the z velocities checked below come
        // from the clash alone.
        redBody.setVelocity({clash.redSpeed, 0, 0});
        blueBody.setVelocity({-clash.blueSpeed, 0, 0});
        // Both sides of the contact are reported by hand, each top being told of the other, before
        // the step that turns the forces into velocity.
        red().onCollisionBegin3D(touchBy(blue()));
        blue().onCollisionBegin3D(touchBy(red()));
        EXPECT_EQ(burstsShowing(), clash.bursts) << clash.redSpeed << " against " << clash.blueSpeed;
        EXPECT_EQ(channelsPlaying(), playing + 1) << "one sound, which then holds channel 0";
        EXPECT_TRUE(AudioManager::Instance()->IsChannelPlaying(0));
        step();
        // One world unit apart, half a unit from the middle: 150 × 1 × c × 1.125 over one step of a mass
        // of 1.
        const float unitPush = red().potenzaCollisione * 1.125F * static_cast<float>(kStep);
        // The speed difference, held between 1 and 2. At 0 against 3 red gets 2 and blue, for
        // which it is -3, gets 1; at equal speeds both get 1.
        const float redFactor = std::clamp(clash.blueSpeed - clash.redSpeed, 1.F, 2.F);
        const float blueFactor = std::clamp(clash.redSpeed - clash.blueSpeed, 1.F, 2.F);
        EXPECT_NEAR(redBody.velocity().z, -unitPush * redFactor, kClose);
        EXPECT_NEAR(blueBody.velocity().z, unitPush * blueFactor, kClose);
    }
}

TEST_F(SpinningTops, AFallGivesTheOtherSideAPointAndTheTopComesBackInTheMiddleWithItsVelocity) {
    start(entry());
    Body3D& body = hold(red(), {1.9F, 0, 0});
    body.setVelocity({4, 0, 0});
    ASSERT_TRUE(within(0.5, [] { return red().morto; }));
    EXPECT_EQ(match().punteggioBlu, 1);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_FALSE(red().collisore->isEnabled());

    const double fell = Time::now();
    float smallest = 1;
    // The condition also samples the scale each time it is tested, which catches the smallest size
    // on the way.
    ASSERT_TRUE(within(2, [&smallest] {
        smallest = std::min(smallest, red().node().localScale().x);
        return !red().morto;
    }));
    EXPECT_NEAR(Time::now() - fell, 1.5, 2 * kStep) << "down for 1.5 s";
    EXPECT_NEAR(smallest, 0.2F, 0.03F) << "shrunk to a fifth";
    // At 4 units a second one step covers 0.067, so the margin leaves room for a step of movement
    // after the comeback.
    EXPECT_LT(red().node().position().length(), 0.1F);
    EXPECT_TRUE(red().collisore->isEnabled());
    // This relies on hold() having removed the drag, which in an ordinary match also slows a
    // fallen top.
    EXPECT_NEAR(body.velocity().x, 4, 0.05F) << "keeps its velocity";
    wait(0.4);
    EXPECT_NEAR(red().node().localScale().x, 1, kClose) << "after the comeback's punch";
}

TEST_F(SpinningTops, AFallThatReachesTheWinningScoreEndsTheMatchAndTheTopStaysDown) {
    start(entry());
    // One short of the winning score, so that red's single fall decides the match.
    match().punteggioBlu = match().punteggioPerVincere - 1;
    hold(red(), {1.9F, 0, 0}).setVelocity({4, 0, 0});
    ASSERT_TRUE(within(0.5, [] { return red().morto; }));
    EXPECT_TRUE(match().vinto);
    EXPECT_FALSE(match().canTap);
    // Longer than the 1.5 s after which a fallen top otherwise comes back.
    wait(1.8);
    EXPECT_TRUE(red().morto);
    EXPECT_GT(red().node().position().length(), 2);
}

TEST_F(SpinningTops, EvenOnEasyTheComputerKnocksATopThatSitsInTheMiddleOutOfTheArena) {
    start(entry(), Difficolta::Easy);
    // Red's player does nothing, and the pull keeps red's top in the middle.
    EXPECT_TRUE(within(60, [] { return match().punteggioBlu > 0; }));
}

}  // namespace
}  // namespace brenvale::spinning_tops
