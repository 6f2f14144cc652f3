/*
 * Plays whole pirates matches through the controller and checks what the rules leave behind on
 * ball, ship and camera. Most tests open a quiet match, put a ball from the pool on a chosen
 * course and wait for one event; those about the countdown and the intro launch the entry instead,
 * since a quiet start would hide what they measure. The match must be opened before a ball is
 * shot, because the helpers read the running controller.
 */
#include <cmath>
#include <map>

#include "engine/physics2d/Body2D.h"
#include "games/pirates/ControllerPirati.h"
#include "games/pirates/NavePirata.h"
#include "games/pirates/PallaCannone.h"
#include "games/pirates/entry.h"
#include "games/pirates/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::pirates {
namespace {

constexpr float kNear = 1e-3F;

struct Pirati : GameTest<ControllerPirati> {
    /// Opens play with the cannons silent and lives to spare, so that a test can send its own balls.
    void openQuiet(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        // A million seconds between shots keeps the cannons out of the way for as long as a test
        // lasts.
        match().ogniQuantiSecondiSpara = 1e6F;
        // A lost ball costs one life, so a score of 99 later on means exactly one loss.
        match().punteggioRosso = match().punteggioBlu = 100;
    }

    /// A ball from the pool, at `place`, going along `direction`.
    static PallaCannone& shoot(Vec3 place, Vec3 direction) {
        const Ref<Node> node = match().poolPalleCannone->Istanzia(place);
        // A ball sent by hand bypasses the cannons, so it must be counted here; otherwise the
        // count could not come back to 0 when the ball is lost.
        ++match().palleInGioco;
        PallaCannone& ball = *node->get<PallaCannone>();
        ball.direzione = direction;
        return ball;
    }

    // Read from the body, not from `velocita`, because the length of `direzione` also scales the
    // real speed.
    static float speedOf(const PallaCannone& ball) { return ball.body->velocity().length(); }
};

TEST_F(Pirati, TheCannonsFireASecondAfterPlayOpensAndTheLimitGrowsByOneEveryFiveSecondsUpToEight) {
    launch(entry());
    match().punteggioRosso = match().punteggioBlu = 1000;  // Nobody defends; nobody may lose.
    ASSERT_TRUE(within(3, [] { return match().inizializzato; }));
    // The two waits bracket the first shot: nothing at 0.95 s, one ball at 1.05 s.
    wait(0.95);
    EXPECT_EQ(match().palleInGioco, 0);
    wait(0.1);
    EXPECT_EQ(match().palleInGioco, 1);

    // Samples lie just before and after the five-second steps: 4.9 s still allows 1 ball and 5.1 s
    // allows 2. The one at 50 s shows that the limit stays at 8.
    const std::map<double, int> limitAt{{4.9, 1},  {5.1, 2},  {9.9, 2}, {10.1, 3},
                                        {34.9, 7}, {35.1, 8}, {50, 8}};
    // The map's times count from the opening of play, of which 1.05 s have gone, so the first wait
    // is 4.9 - 1.05 = 3.85 s.
    double played = 1.05;
    for (const auto& [seconds, limit] : limitAt) {
        // The condition must stay false for the whole span, so this both passes the time and
        // watches that the limit is not exceeded on the way.
        EXPECT_TRUE(within(seconds - played,
                           [] { return match().palleInGioco > match().palleMassimeInGioco; }) == false);
        played = seconds;
        EXPECT_EQ(match().palleMassimeInGioco, limit) << "at " << seconds << " s";
    }
}

TEST_F(Pirati, AShieldSendsABallBackStraightFromItsMiddleAndAtAnAngleFromItsEdge) {
    struct Case {
        float offset;
        Vec3 direction;
    };
    // The sideways part is 0.65 for each unit off the middle: 0.5 gives 0.325. At -1.15 it is
    // -0.65 and not -0.7475, so it stops growing at the edge.
    for (const Case& hit : {Case{0, {0, 1, 0}}, Case{0.5F, {0.325F, 1, 0}}, Case{-1.15F, {-0.65F, 1, 0}}}) {
        openQuiet();
        PallaCannone& ball = shoot({hit.offset, -4, 0}, Vec3::down());
        ASSERT_TRUE(within(2, [&] { return ball.direzione.y > 0; })) << hit.offset;
        EXPECT_NEAR(ball.direzione.x, hit.direction.x, 0.02F) << hit.offset;
        wait(0.1);
        // The new direction is not cut to unit length: (0.325, 1) is about 1.05 long, so that ball
        // leaves some 5% faster than one from the middle.
        EXPECT_NEAR(speedOf(ball), ball.velocita * hit.direction.length(), 0.05F) << hit.offset;
    }
}

TEST_F(Pirati, TheSameShieldCannotReturnABallTwiceInARow) {
    openQuiet();
    const Vec3 start{-0.5F, -4, 0};
    const Vec3 down{0.3F, -1, 0};
    PallaCannone& ball = shoot(start, down);
    ASSERT_TRUE(within(2, [&] { return ball.direzione.y > 0; }));
    // Sent back down at red's shield before blue's has touched it, it slides off into red's ship.
    ball.node().setPosition(start);
    // Only place and course are set anew; what the ball remembers of its last hit stays, and the
    // test depends on that.
    ball.direzione = down;
    ASSERT_TRUE(within(3, [] { return match().punteggioRosso == 99; }));
    EXPECT_FALSE(ball.node().isActive());
    EXPECT_EQ(match().palleInGioco, 0);
}

TEST_F(Pirati, ABallThatMeetsBluesShieldBeyondItsPointOfNoReturnGoesOnIntoBluesShip) {
    openQuiet();
    // Blue's shield line mirrors red's, at -kShieldY. The ball starts 0.12 beyond it and comes in
    // from the side.
    PallaCannone& ball = shoot({-1.6F, -kShieldY + 0.12F, 0}, Vec3{1, 0.3F, 0});
    // Proof of contact is needed first, or a ball that merely missed the shield would pass the
    // next check too.
    ASSERT_TRUE(within(1, [&] { return static_cast<bool>(ball.ultimoColliderColpito); }))
        << "it touched the shield " << ball.node().position().x << " " << ball.node().position().y << " "
        << match().naveBlu->scudo->position().x << " " << match().naveBlu->scudo->position().y;
    EXPECT_GT(ball.direzione.y, 0) << "and kept its course";
    EXPECT_TRUE(within(4, [] { return match().punteggioBlu == 99; }));
}

TEST_F(Pirati, FromTheSixthWallBounceEachAddsSpeedUpToTheCapAndAGoalResetsTheBall) {
    openQuiet();
    // Almost level, so it goes from wall to wall: even 12 s at a speed of 20 lift it by less than
    // one unit, well away from both shields.
    PallaCannone& ball = shoot({0, 0, 0}, Vec3{1, 0.004F, 0});
    // The starting speed is set as well, because the goal at the end puts the ball back to that
    // value.
    ball.velocita = ball.velocitaIniziale = 12;
    ball.incrementoVelocita = 3;
    std::map<int, float> speedAfter;
    // Each look overwrites the entry for the current bounce count, so the map keeps the last speed
    // seen at that count.
    within(12, [&] {
        speedAfter[ball.rimbalzi] = ball.velocita;
        return ball.rimbalzi >= 12;
    });
    ASSERT_GE(ball.rimbalzi, 12);
    EXPECT_EQ(speedAfter[5], 12);
    EXPECT_EQ(speedAfter[6], 15);
    EXPECT_EQ(speedAfter[7], 18);
    // Another 3 would make 21, so the cap of 20 cuts it.
    EXPECT_EQ(speedAfter[8], ball.velocitaMassima);
    EXPECT_EQ(ball.velocitaMassima, 20);
    EXPECT_EQ(speedAfter[12], 20);

    ball.node().setPosition({0, -6.8F, 0});
    ball.direzione = Vec3::down();
    ASSERT_TRUE(within(1, [&] { return !ball.node().isActive(); }));
    EXPECT_EQ(ball.velocita, 12);
    EXPECT_EQ(ball.rimbalzi, 0);
    EXPECT_EQ(ball.node().layer(), kBallLayer);
}

TEST_F(Pirati, TheComputersShieldAimsToTheRightOfItsBallAndFollowsSlowerTheWeakerItIs) {
    struct Level {
        Difficolta level;
        float strength;
        float error;
        float rate;
    };
    // In both rows the error is 2 * (1 - strength) and the rate 0.1 + 0.7 * strength: for Hard, 2
    // * 0.125 = 0.25 and 0.1 + 0.6125 = 0.7125.
    for (const Level& level :
         {Level{Difficolta::Hard, 0.875F, 0.25F, 0.7125F}, Level{Difficolta::Easy, 0.25F, 1.5F, 0.275F}}) {
        openQuiet(level.level);
        NavePirata& blue = *match().naveBlu;
        ASSERT_TRUE(blue.CPU);
        EXPECT_NEAR(blue.difficoltaCPU, level.strength, kNear);
        EXPECT_FALSE(blue.touchable->isEnabled());

        PallaCannone& ball = shoot({-2.5F, 0, 0}, Vec3::down());
        // A ball that stands still gives the shield a fixed target, at -2.25 for Hard and -1 for
        // Easy.
        ball.velocita = 0;
        wait(0.05);
        EXPECT_NEAR(blue.posizioneVoluta, -2.5F + level.error, kNear);
        const float before = blue.scudo->position().x;
        wait(1.0 / 60);
        // The part of the remaining gap that the shield closed in this step, which does not depend
        // on how far away it was.
        const float share = (blue.scudo->position().x - before) / (blue.posizioneVoluta - before);
        EXPECT_NEAR(share, Time::delta() * blue.velocitaLerp * level.rate, 0.01F)
            << before << " " << blue.scudo->position().x << " " << blue.posizioneVoluta;

        // With no ball in play the error piles up, and the shield drifts to its right limit.
        ball.Esplodi();
        EXPECT_TRUE(within(3, [&] { return std::abs(blue.posizioneVoluta - blue.LimiteDestro()) < kNear; }))
            << blue.posizioneVoluta << " " << blue.LimiteDestro();
    }
}

TEST_F(Pirati, AFingerInTheSidesHalfSlidesItsShieldWithinItsLimits) {
    openQuiet();
    NavePirata& red = *match().naveRossa;
    fingerDown(0, {1, -8, 0});
    fingerDown(1, {-2, -9, 0});  // A second finger does not take over.
    // The first finger goes past the right limit while the second pulls left, so ending on the
    // limit shows both that the target is clamped and that the second finger is ignored.
    fingerMove(0, {3.8F, -8.5F, 0});
    fingerMove(1, {-3, -9, 0});
    EXPECT_NEAR(red.posizioneVoluta, red.LimiteDestro(), kNear);
    EXPECT_NEAR(red.LimiteDestro(), kShieldReach, kNear);
    wait(1);
    EXPECT_NEAR(red.scudo->position().x, kShieldReach, 0.02F);
    fingerUp(0);
    fingerUp(1);
    EXPECT_FALSE(red.toccoCheHaPremuto);
}

TEST_F(Pirati, TheIntroZoomsOutToTheFarSizeAndBackAndTheLastLifeLostGivesTheRivalTheMatch) {
    launch(entry());
    const float normal = match().telecamera->orthographicSize();
    float widest = normal;
    // The condition is never met, so this runs for the full 2.5 s and serves to sample the
    // camera's widest size.
    within(2.5, [&] {
        widest = std::max(widest, match().telecamera->orthographicSize());
        return false;
    });
    // Comparing ratios keeps the check valid whatever size the camera has at rest.
    EXPECT_NEAR(widest / normal, match().fovLontano / match().fovNormale, 0.01F);
    EXPECT_NEAR(match().telecamera->orthographicSize(), normal, kNear);

    match().ogniQuantiSecondiSpara = 1e6F;
    // With a single life left, one lost ball must end the match.
    match().punteggioRosso = 1;
    PallaCannone& ball = shoot({2, -5, 0}, Vec3::down());
    ASSERT_TRUE(within(2, [] { return match().vinto; }));
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(match().punteggioBlu, 20);
    EXPECT_FALSE(ball.node().isActive());
    EXPECT_FALSE(match().canTap);
}

}  // namespace
}  // namespace brenvale::pirates
