/*
 * Checks the penguin match in simulated time, through touches and direct calls on the controller:
 * throws, landing, sliding, eating, falling, victory and the computer's choices. Most tests begin
 * with `startWithoutThrows` and place fish by `land`, so that no chance throw disturbs the score
 * or the count. The accessors read the running match, so they are of use only after a start.
 */
#include <algorithm>

#include "games/penguins/PescePinguni.h"
#include "games/penguins/Pinguino.h"
#include "games/penguins/entry.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::penguins {
namespace {

constexpr Vec2 kThumb{0, -12};

struct Penguins : GameTest<ControllerPinguini> {
    static Pinguino& red() { return *match().giocatoreRosso; }
    static Pinguino& blue() { return *match().giocatoreBlu; }
    // The list also holds fish that wait in the pool, so only those with an active node count as
    // out.
    static auto fishOut() {
        return std::ranges::count_if(match().listaPesci,
                                     [](const auto& fish) { return fish->node().isActive(); });
    }

    // An infinite threshold is never reached, so fish come only when a test asks. It is set after
    // `start`, which brings up the match that it changes.
    void startWithoutThrows(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        match().sogliaLanciaPesce = kInfinity;
    }

    // Throws a fish to the spot where it already is and waits long enough for it to come down. If
    // a penguin stands there, the fish may already be eaten on return.
    PescePinguni& land(Vec2 place) {
        PescePinguni& fish = *match().PrendiScriptPesce(match().poolPesci->Istanzia(place));
        fish.Lancia(place, 0.05F, match());
        wait(0.15);
        return fish;
    }

    // Leaves finger 1 down, so the penguin goes on walking until the test lifts it.
    void walk(Vec2 direction) {
        fingerDown(1, kThumb);
        fingerMove(1, kThumb + direction * 3);
        wait(0.3);
    }
};

TEST_F(Penguins, TheFirstFishComesAfterThreeSecondsAndIsEdibleOnlyOnceLanded) {
    start(entry());
    wait(2.9);
    EXPECT_EQ(fishOut(), 0);
    // At 3.8 seconds the fish is out but still flying, drawn above order 100 and not yet edible.
    // By 4.2 seconds it has landed and its order is below 0.
    wait(0.9);
    const PescePinguni& fish = *match().listaPesci.front();
    EXPECT_EQ(fishOut(), 1);
    EXPECT_FALSE(match().PrendiPesceEdibilePiuVicino({}));
    EXPECT_GT(fish.spriteCorpo->order(), 100);
    wait(0.4);
    EXPECT_FALSE(fish.isLanciando);
    EXPECT_LT(fish.spriteCorpo->order(), 0);
}

TEST_F(Penguins, FishLandClearOfTheHoleAndOfEachOtherUntilThePoolRunsDry) {
    startWithoutThrows();
    // With both penguins off, nothing eats the fish, and the count can only grow.
    red().node().setActive(false);
    blue().node().setActive(false);
    // Twelve throws outnumber the ten fish of a pool that may not grow, so the last two find none
    // left.
    for (int i = 0; i < 12; ++i) {
        match().LanciaFuoriPesce();
        wait(1.1);
    }
    EXPECT_EQ(fishOut(), std::ssize(match().listaPesci));
    for (const auto& fish : match().listaPesci) {
        const Vec3 place = fish->node().position();
        EXPECT_GE(place.length(), match().raggioBuco);
        for (const auto& other : match().listaPesci)
            EXPECT_TRUE(other == fish || distance(other->node().position(), place) > 2);
    }
}

TEST_F(Penguins, LettingGoSlidesOnlyAMovingPenguinAndPressingBrakes) {
    startWithoutThrows();
    tap(kThumb);
    EXPECT_TRUE(red().IsModalitaCamminata());

    // About 30 degrees off straight up, because straight up leads into the hole, as the test of
    // the fall relies on.
    walk({-0.5F, 0.87F});
    fingerUp(1);
    // A single step, so that the speed is read before the slide has lost much of it.
    run().step();
    EXPECT_TRUE(red().IsModalitaScivolata());
    EXPECT_NEAR(red().myRigid->speed(), red().velocitaMassimaScivolata, 1);
    EXPECT_LT(angle(-red().pernoRotazione->up().xy(), red().myRigid->velocity()), 3);

    fingerDown(1, kThumb);
    wait(0.1);
    EXPECT_TRUE(red().IsModalitaCamminata());
    EXPECT_TRUE(red().isFermo);
}

TEST_F(Penguins, AnEatenFishScoresOnceAndIsWholeWhenThrownAgain) {
    startWithoutThrows();
    const PescePinguni& fish = land(red().myRigid->position());
    wait(0.5);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));
    EXPECT_EQ(fishOut(), 0);
    // The throw is made by hand, as the threshold is infinite. It brings back the same fish, whose
    // scale must be whole again after the meal.
    match().LanciaFuoriPesce();
    wait(0.5);
    EXPECT_TRUE(fish.isLanciando);
    EXPECT_EQ(fish.node().localScale(), Vec3::one());
}

TEST_F(Penguins, AFallCostsFiveSecondsAndEndsAtTheStart) {
    startWithoutThrows();
    walk(Vec2::up());
    run().waitFor("the fall", [] { return red().isCadendo; });
    // Two seconds into the fall the penguin is already whole again, but 15 units below its start.
    // At 5.1 seconds it still takes no input, with the finger down since `walk`; the finger is
    // lifted before the last wait.
    wait(2);
    EXPECT_TRUE(isNear(red().node().position(), red().posizionePartenza - Vec3{0, 15}, 0.01F));
    EXPECT_EQ(red().node().localScale(), Vec3::one());
    wait(3.1);
    EXPECT_FALSE(red().canTap);
    fingerUp(1);
    wait(0.3);
    EXPECT_TRUE(red().canTap);
    EXPECT_TRUE(red().myRigid->isDynamic());
    EXPECT_TRUE(isNear(red().node().position(), red().posizionePartenza, 0.01F));
}

TEST_F(Penguins, TheVictoryStopsEverythingEvenAPenguinOnItsWayBack) {
    startWithoutThrows();
    match().punteggioPerVincere = 1;
    red().Cadi();
    // Less than the five seconds that a fall costs, so the winning meal comes while red is still
    // on its way back.
    wait(4.5);
    land(blue().myRigid->position());
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
    // A threshold of zero would bring a throw at once if the match still ran. Together with the
    // extra fish under blue, it shows that neither throws nor scores go on after the victory.
    match().sogliaLanciaPesce = 0;
    land(blue().myRigid->position());
    wait(1);
    EXPECT_EQ(fishOut(), 0);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 1}));
    EXPECT_FALSE(red().isRinascendo);
    EXPECT_FALSE(red().canTap || blue().canTap);
}

TEST_F(Penguins, TheComputerStepsRoundTheHoleToAFishBehindIt) {
    startWithoutThrows(Difficolta::Hard);
    // The top of the hard range set in tree.cpp, so that the outcome does not hang on the strength
    // drawn for the match.
    match().ImpostaDifficolta(1);
    land({0, -6});
    run().waitFor("the sidestep", [] { return blue().isAggiustandoPosizione; });
    // Waits for either outcome, so that a fall ends the wait at once and fails on the next line.
    run().waitFor("the meal", [] { return match().punteggioBlu == 1 || blue().isCadendo; });
    EXPECT_FALSE(blue().isCadendo);
}

TEST_F(Penguins, AfterAMissTheComputerWaitsUntilSomeFishIsEaten) {
    startWithoutThrows(Difficolta::Hard);
    PescePinguni& target = land({6, 12});
    run().waitFor("the slide", [] { return blue().IsModalitaScivolata(); });
    // Stops the slide short of the fish, which makes the miss certain.
    blue().myRigid->setVelocity({});
    wait(3);
    EXPECT_EQ(blue().bersaglioCPU.get(), &target);
    // Red's meal is what frees blue to try again, and two seconds are enough for it to reach its
    // old target.
    land(red().myRigid->position());
    wait(2);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 1}));
}

}  // namespace
}  // namespace brenvale::penguins
