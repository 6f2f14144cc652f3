/*
 * Plays fireworks matches and checks the rules from outside: the wheels' speed schedule, lives
 * lost to a rocket in the wall, the dragons, the power-up and the computer's side. The tests that
 * shoot freeze both wheels first, so that a rocket's path is certain, then tap red's half and wait
 * for a condition within a time limit. Timed checks add up their waits from the first frame, so
 * changing one wait shifts the moments of those after it.
 */
#include <algorithm>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/DragoCinese.h"
#include "games/fireworks/FireworkPowerUp.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/Razzo.h"
#include "games/fireworks/entry.h"
#include "games/fireworks/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::fireworks {
namespace {

// Red holds the negative y end, so a tap here launches red's rocket.
constexpr Vec3 kRedHalf{1, -4, 0};
/// Long enough for a rocket to cross the field.
constexpr double kFlight = 2.5;

struct Fireworks : GameTest<ControllerFireworks> {
    static GirandolaRazzi& red() { return *match().girandolaRossa; }
    static GirandolaRazzi& blue() { return *match().girandolaBlu; }
    static float spin(const GirandolaRazzi& wheel) { return wheel.girandola->localEuler().z; }

    /// Stops the wheels with both rockets pointing straight at the other side.
    static void holdWheelsStraight() {
        // Tweens on the match's node go first, so that none still running can write a speed over
        // the zero set below.
        VelmoTween::Cancella(match().node());
        // A threshold of a million seconds puts the next random speed out of a test's reach.
        match().sogliaCambioVelocita = 1e6F;
        match().velocitaGirandole = 0;
        // The wheel's own node is already turned for its side, so an unturned spinner points
        // either rocket at the other end.
        for (GirandolaRazzi* wheel : {&red(), &blue()}) wheel->girandola->setLocalRotation(Quat::identity());
    }
};

TEST_F(Fireworks, TheWheelsSpinUpFromRestToEightHundredInTwoSecondsAndThenChangeOnlyEveryFive) {
    launch(entry());
    // The allowance covers the first frames: an even climb to 800 in two seconds gains 40 in a
    // tenth of a second.
    EXPECT_NEAR(match().velocitaGirandole, 0, 40);
    wait(1);
    EXPECT_GT(match().velocitaGirandole, 0);
    EXPECT_LT(match().velocitaGirandole, 800);
    // This makes 2.1 s in all, just past the end of the climb.
    wait(1.1);
    EXPECT_FLOAT_EQ(match().velocitaGirandole, 800);
    EXPECT_FLOAT_EQ(blue().velocitaGirandola, 800);

    // Half a second at 800 degrees a second turns a wheel by 400 degrees.
    const float before = spin(red());
    wait(0.5);
    // Angles wrap, so 400 degrees may read as 40; the remainder folds the error into -180 to 180.
    // At 800 degrees a second, 15 degrees is about 0.019 s, roughly one frame.
    EXPECT_NEAR(std::remainder(spin(red()) - before - 400, 360.0F), 0, 15);

    wait(2.3);  // Just short of the first change, 5 s after the first frame.
    EXPECT_FLOAT_EQ(match().velocitaGirandole, 800);
    // Now 6.1 s in, which leaves 1.1 s after the change for the speed to settle on its pick.
    wait(1.2);
    const std::vector<float>& choices = match().velocitaCasualiGirandole;
    const float picked = match().velocitaGirandole;
    // The tuned list does not hold 800, so finding the speed in it also proves that a change took
    // place.
    EXPECT_TRUE(std::ranges::find(choices, picked) != choices.end()) << picked;
    // Ends at 9.8 s, just short of the second change at 10 s.
    wait(3.7);  // The next change comes 5 s after the last.
    EXPECT_FLOAT_EQ(match().velocitaGirandole, picked);
}

TEST_F(Fireworks, ARocketInTheRivalsWallCostsALifeAndTheLastLifeEndsTheMatch) {
    start(entry());
    EXPECT_EQ(match().punteggioBlu, match().viteIniziali);
    holdWheelsStraight();
    tap(kRedHalf);
    ASSERT_TRUE(red().razzo->isPartito);
    ASSERT_TRUE(within(kFlight, [] { return match().punteggioBlu == match().viteIniziali - 1; }));
    EXPECT_EQ(match().punteggioRosso, match().viteIniziali) << "a rocket never meets its own wall";

    // The rocket is still bursting or loading: a tap launches nothing.
    tap(kRedHalf);
    EXPECT_FALSE(red().isRazzoDisponibile);
    // The launched flag may still be up during the burst, so a fresh launch would show as launched
    // and not exploding.
    EXPECT_FALSE(red().razzo->isPartito && !red().razzo->isEsplodendo);
    ASSERT_TRUE(within(1, [] { return red().isRazzoDisponibile; }));

    // With 12 lives and one lost, setting the score by hand saves ten more shots.
    match().punteggioBlu = 1;
    tap(kRedHalf);
    ASSERT_TRUE(within(kFlight, [] { return match().vinto; }));
    EXPECT_EQ(match().punteggioBlu, 0);
    // Reports a hit directly, without a rocket; the score must stay at 0 and not fall to -1.
    blue().MuroColpito();
    EXPECT_EQ(match().punteggioBlu, 0) << "a hit after the match is decided changes nothing";
}

TEST_F(Fireworks, ADragonsHeadBlowsUpARocketWithoutCostingALife) {
    start(entry());
    holdWheelsStraight();
    blue().SpawnaDrago();
    DragoCinese& dragon = *blue().drago;
    ASSERT_TRUE(dragon.node().isActive());
    // The crossing is cancelled before the dragon is moved, or its tween could carry it off the
    // spot. At x 0 on blue's lane it stands in the path of red's straight shot.
    VelmoTween::Cancella(dragon.node());
    dragon.node().setPosition({0, -kDragonLane, 0});

    tap(kRedHalf);
    ASSERT_TRUE(within(kFlight, [&] { return dragon.isRidendo; }));
    EXPECT_TRUE(red().razzo->isEsplodendo);
    EXPECT_TRUE(within(1, [] { return red().isRazzoDisponibile; }));
    // A further full flight gives a rocket that had slipped past the dragon time to reach the
    // wall, so the untouched score means something.
    wait(kFlight);
    EXPECT_EQ(match().punteggioBlu, match().viteIniziali);
    EXPECT_FALSE(dragon.isRidendo);
}

TEST_F(Fireworks, TheFirstPowerUpShowsAfterItsThresholdAndARocketTakesItAndFliesOnToTheWall) {
    launch(entry());
    FireworkPowerUp& star = *match().powerUp;
    // With a threshold of 7 s, nothing may show up to 6.9 s, and the star must be there by 7.1 s.
    EXPECT_FALSE(within(match().sogliaPowerUp - 0.1, [&] { return star.node().isActive(); }));
    ASSERT_TRUE(within(0.2, [&] { return star.node().isActive(); }));
    EXPECT_FALSE(star.myCollider->isEnabled()) << "not catchable while it grows";
    ASSERT_TRUE(within(0.4, [&] { return star.isAttivo; }));
    EXPECT_TRUE(star.myCollider->isEnabled());

    holdWheelsStraight();
    tap(kRedHalf);
    // Taking the star sends out the dragon of the side whose rocket caught it.
    ASSERT_TRUE(within(kFlight, [] { return red().isDragoAttivo; }));
    EXPECT_TRUE(red().drago->node().isActive());
    EXPECT_TRUE(red().razzo->isPartito);
    // Unlike a dragon's head, the star does not burst the rocket, which must still go on to cost
    // blue a life.
    EXPECT_FALSE(red().razzo->isEsplodendo);
    EXPECT_TRUE(within(kFlight, [] { return match().punteggioBlu == match().viteIniziali - 1; }));
    EXPECT_FALSE(star.isAttivo);
    EXPECT_FALSE(star.node().isActive());

    // The dragon goes home after its crossing, and can be sent again.
    EXPECT_TRUE(within(red().drago->velocitaDrago, [] { return !red().isDragoAttivo; }));
    EXPECT_FALSE(red().drago->node().isActive());
}

// A try fires with a chance of the strength less 0.3: never at Easy's strength for level scores.
TEST_F(Fireworks, TheComputerNeverFiresOnEasyAtLevelScores) {
    start(entry(), Difficolta::Easy);
    // With blue's touch area off, a launch by blue can only come from the computer.
    EXPECT_FALSE(blue().touchable->node().isActiveInScene());
    EXPECT_LE(match().difficoltaCalcolata, 0.3F);
    EXPECT_FALSE(within(15, [] { return blue().razzo->isPartito; }));
}

TEST_F(Fireworks, TheComputerFiresOnHard) {
    start(entry(), Difficolta::Hard);
    // Hard strengths run from 0.8 to 1, so by the rule above a try fires with a chance of 0.5 to
    // 0.7.
    EXPECT_TRUE(within(5, [] { return blue().razzo->isPartito; }));
}

TEST_F(Fireworks, ADragonBuiltAtTheOriginTrailsItsSegmentsAStepApartEachDrawnBehindTheOneBefore) {
    start(entry());
    for (GirandolaRazzi* wheel : {&red(), &blue()}) {
        const DragoCinese& dragon = *wheel->drago;
        SCOPED_TRACE(IsRosso(dragon.giocatore) ? "red" : "blue");
        ASSERT_EQ(static_cast<int>(dragon.segmentiCorpo.size()), dragon.numeroSegmenti);
        // Red's segments run towards negative x and blue's towards positive x: with a step d, the
        // third lies at -2d or 2d.
        const float trail = IsRosso(dragon.giocatore) ? -1.F : 1.F;
        // The template is kept inactive, so the search has to include inactive nodes. The first
        // copy is drawn one order below it, the second two below, and so on.
        const int s = dragon.modelloSegmentoCorpo->getBelow<SpriteRenderer>(Search::IncludeInactive)->order();
        for (std::size_t k = 0; k < dragon.segmentiCorpo.size(); ++k) {
            EXPECT_NEAR(dragon.segmentiCorpo[k]->localPosition().x,
                        trail * static_cast<float>(k) * dragon.distanzaSegmenti, 1e-4F);
            EXPECT_EQ(dragon.segmentiCorpoSprite[k]->order(), s - 1 - static_cast<int>(k));
        }
        EXPECT_FALSE(dragon.modelloSegmentoCorpo->isActive());
    }
}

}  // namespace
}  // namespace brenvale::fireworks
