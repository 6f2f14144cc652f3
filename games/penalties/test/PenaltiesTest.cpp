/*
 * Plays whole matches through simulated swipes and checks the rules from outside: where shots go,
 * who scores, how the turn passes, how the keeper moves and how the computer plays. Each test
 * starts its own match, swipes in world units, then waits for the controller's flags to change
 * before it reads scores and positions. Some tests also ask the controller directly for the target
 * or dive it would choose.
 */
#include "app/content/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/penalties/ControllerRigori.h"
#include "games/penalties/PallaCalcio.h"
#include "games/penalties/entry.h"
#include "games/penalties/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::penalties {
namespace {

using Place = ControllerRigori::PosizionePortiere;

// The start point of a swipe decides its meaning: shoot() begins on the spot, below kHalfway, and
// diveTo() at y = 5.6, above it. Both stay in world units, so they work unchanged when the view
// has rolled over.
struct Penalties : GameTest<ControllerRigori> {
    static Vec3 ball() { return match().palla->position(); }
    static Vec3 keeper() { return match().portiere->position(); }

    /// A quick swipe in world units from `from` along `way`, whose last frame may stand still.
    void swipe(Vec3 from, Vec3 way, bool pauseAtTheEnd = false) {
        fingerDown(1, from);
        for (int step = 1; step <= 4; ++step) fingerMove(1, from + way * (static_cast<float>(step) / 4));
        // Repeats the last place, so the final move covers no distance.
        if (pauseAtTheEnd) fingerMove(1, from + way);
        fingerUp(1);
    }
    void shoot(Vec2 way) { swipe(Vec3(kSpot), Vec3(way)); }
    void diveTo(float x) { swipe(Vec3(kKeeperHome + Vec2{0, -3}), {x, 0, 0}); }

    /// Waits for the shot to end and the next one to open.
    void awaitNextShot() {
        // The flight has to end before canTap is worth asking about. A won match ends both waits,
        // as no further shot will open.
        run().waitFor("the next shot", [] { return !match().pallaLanciata || match().vinto; });
        run().waitFor("play to open", [] { return match().canTap || match().vinto; });
    }
};

TEST_F(Penalties, ASwipesSidewaysShareDecidesTheTarget) {
    start(entry());
    const ControllerRigori& m = match();
    // The share runs from -1 to 1. Each limit belongs to the outer target: 0.2 is already a side
    // shot and 0.8 already a wide one, with the same limits mirrored on the left.
    const std::vector<std::pair<float, Ref<Node>>> table{
        {1, m.traiettoriaTiroDestraFuori},    {0.8F, m.traiettoriaTiroDestraFuori},
        {0.79F, m.traiettoriaTiroDestra},     {0.2F, m.traiettoriaTiroDestra},
        {0.19F, m.traiettoriaTiroCentro},     {0, m.traiettoriaTiroCentro},
        {-0.19F, m.traiettoriaTiroCentro},    {-0.2F, m.traiettoriaTiroSinistra},
        {-0.79F, m.traiettoriaTiroSinistra},  {-0.8F, m.traiettoriaTiroSinistraFuori},
        {-1, m.traiettoriaTiroSinistraFuori},
    };
    for (const auto& [share, target] : table) EXPECT_EQ(m.BersaglioPerDirezione(share), target) << share;
}

TEST_F(Penalties, AGoalCountsAndTheTurnPassesWithTheViewAndTheKeepersColour) {
    start(entry());
    EXPECT_EQ(match().corpoPortiere->color(), Palette::kBlue);
    // The swipe is about 5.59 long, so its sideways share is 2.5 / 5.59, about 0.45: the right
    // target, away from a keeper in the middle.
    shoot({2.5F, 5});
    EXPECT_TRUE(match().pallaLanciata);
    awaitNextShot();
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_EQ(match().turno, Giocatore::BLU);
    EXPECT_TRUE(isNear(ball(), Vec3(kSpot), 1e-3F));
    EXPECT_TRUE(isNear(keeper(), Vec3(kKeeperHome), 1e-3F));
    // The camera's up points down the world's y axis once the view has rolled over for blue.
    EXPECT_NEAR(match().telecamera->node().up().y, -1, 1e-4F);
    EXPECT_EQ(match().corpoPortiere->color(), Palette::kRed);
    EXPECT_EQ(match().posizionePortiere, Place::Centro);
}

TEST_F(Penalties, WideShotsAndSavedShotsAreMisses) {
    start(entry());
    shoot({5, 1});  // Far to the right: wide, and past a keeper that stays.
    // Still within the 0.95 seconds of flight, so a dive set off by the shot would show here.
    wait(0.5);
    EXPECT_FALSE(match().isDiving);
    awaitNextShot();
    EXPECT_EQ(match().punteggioRosso, 0);

    shoot({0, 6});  // Blue shoots straight at the keeper in the middle.
    // A save ends isLaunching while pallaLanciata still holds, which marks the time when the ball
    // springs back.
    run().waitFor("the save", [] { return match().pallaLanciata && !match().isLaunching; });
    // The target's height of 10.6 less the rebound of 5, with 1 unit to spare: the ball must be
    // below 6.6.
    EXPECT_LT(ball().y, kCentreTarget.y - match().scriptPalla->potenzaRimbalzo + 1);
    awaitNextShot();
    EXPECT_EQ(match().punteggioBlu, 0);
    EXPECT_EQ(match().turno, Giocatore::ROSSO);
}

TEST_F(Penalties, ABallOnItsWayBackThroughTheKeeperEndsNoSecondShot) {
    start(entry());
    shoot({0, 6});
    run().waitFor("the save", [] { return match().pallaLanciata && !match().isLaunching; });
    run().waitFor("the turn to pass", [] { return match().turno == Giocatore::BLU; });
    // Stand the keeper across the ball's way back to the spot.
    wait(0.6);
    // Halfway between the ball and the spot, so the returning ball has to cross him.
    match().portiere->setPosition({0, (ball().y + kSpot.y) / 2, 0});
    wait(2.5);
    // A second ending would have passed the turn on to red again.
    EXPECT_EQ(match().turno, Giocatore::BLU);
    EXPECT_TRUE(match().canTap);
    EXPECT_FALSE(match().pallaLanciata);
    EXPECT_TRUE(isNear(ball(), Vec3(kSpot), 1e-3F));
}

TEST_F(Penalties, TheKeeperStepsOnePlaceASwipeAndNotPastTheEndsNorInADive) {
    start(entry());
    diveTo(3);
    EXPECT_TRUE(match().isDiving);
    diveTo(3);  // Mid-dive: ignored.
    // Longer than the 0.42 seconds of a dive, so the next swipe finds him at rest.
    wait(1);
    EXPECT_EQ(match().posizionePortiere, Place::Destra);
    EXPECT_TRUE(isNear(keeper(), match().posizionePortiereDestra->position(), 1e-3F));
    // Already at the right end, so there is no place left to step to.
    diveTo(3);
    EXPECT_FALSE(match().isDiving);
    // Two swipes are needed to reach the left: the first only brings him back to the middle.
    diveTo(-3);
    wait(1);
    diveTo(-3);
    wait(1);
    EXPECT_EQ(match().posizionePortiere, Place::Sinistra);
    diveTo(-3);
    EXPECT_FALSE(match().isDiving);
    EXPECT_FALSE(match().pallaLanciata);
}

TEST_F(Penalties, ASwipeThatStopsBeforeItLiftsStillGoesWhereItWasHeading) {
    start(entry());
    // The swipe is 5 long and 3 of it sideways, a share of 0.6, which picks the right target.
    swipe(Vec3(kSpot), {3, 4, 0}, /*pauseAtTheEnd=*/true);
    awaitNextShot();
    EXPECT_EQ(match().punteggioRosso, 1);  // Right, past the keeper in the middle.
    swipe(Vec3(kKeeperHome + Vec2{0, -3}), {3, 0, 0}, /*pauseAtTheEnd=*/true);
    EXPECT_EQ(match().posizionePortiere, Place::Destra);
}

TEST_F(Penalties, TheSureComputerKeeperReadsEveryShotAndStaysInTheMiddleForAWideOne) {
    start(entry(), Difficolta::Hard);
    // Pins the strength to 1, so that chance plays no part in whether the keeper reads the shot.
    match().intervalloDifficoltaHard = {1, 1};
    match().ImpostaDifficolta(1);
    const ControllerRigori& m = match();
    for (const auto& [target, place] : std::vector<std::pair<Ref<Node>, Ref<Node>>>{
             {m.traiettoriaTiroDestra, m.posizionePortiereDestra},
             {m.traiettoriaTiroSinistra, m.posizionePortiereSinistra},
             {m.traiettoriaTiroCentro, m.posizionePortiereCentro},
             {m.traiettoriaTiroDestraFuori, m.posizionePortiereCentro}})
        EXPECT_EQ(m.TuffoCPU(target->position()), place) << target->name();

    // The same swipe scores against a keeper who stays in the middle, so the 0 below is owed to
    // the dive.
    shoot({2.5F, 5});
    EXPECT_TRUE(match().isDiving);
    awaitNextShot();
    EXPECT_EQ(match().punteggioRosso, 0);
}

TEST_F(Penalties, TheComputerShootsOneToFiveSecondsIntoItsTurnAndThePersonMayKeepMeanwhile) {
    start(entry(), Difficolta::Medium);
    // Either state will do at the start: no computer controls at all, or controls that are
    // switched off.
    EXPECT_TRUE(match().controlliGiocatoreCPU == nullptr || !match().controlliGiocatoreCPU->isActive());
    // A wide shot hands the turn to the computer without a goal.
    shoot({5, 1});
    awaitNextShot();
    ASSERT_EQ(match().turno, Giocatore::BLU);
    // Just short of the one second that the computer waits at the least.
    wait(0.9);
    EXPECT_FALSE(match().pallaLanciata);
    // Red keeps at the far end of the rolled view: the keeper's half of the world.
    diveTo(3);
    EXPECT_TRUE(match().isDiving);
    EXPECT_EQ(match().posizionePortiere, Place::Destra);
    // With the 0.9 seconds already spent this reaches 5.1, just past the longest wait of five
    // seconds.
    EXPECT_TRUE(within(4.2, [] { return match().pallaLanciata; }));
}

TEST_F(Penalties, TheComputerShootsWideWhenItsDrawIsAboveItsStrengthAndAtTheGoalOtherwise) {
    start(entry(), Difficolta::Easy);
    ControllerRigori& m = match();
    // The two ends of the scale leave nothing to chance: at 0 every shot goes wide, at 1 none
    // does.
    for (const float strength : {0.F, 1.F}) {
        m.ImpostaDifficolta(strength);
        // The target is drawn at random, so one draw would prove little.
        for (int shot = 0; shot < 20; ++shot) {
            const Ref<Node> target = m.BersaglioCPU();
            const bool wide =
                target == m.traiettoriaTiroDestraFuori || target == m.traiettoriaTiroSinistraFuori;
            EXPECT_EQ(wide, strength == 0) << target->name() << " at strength " << strength;
        }
    }
}

}  // namespace
}  // namespace brenvale::penalties
