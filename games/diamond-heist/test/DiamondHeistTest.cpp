#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/diamond-heist/ControllerDiamante.h"
#include "games/diamond-heist/ManoDiamante.h"
#include "games/diamond-heist/entry.h"
#include "games/diamond-heist/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::diamond_heist {
namespace {

constexpr Vec3 kRedHalf{1, -5, 0};
constexpr Vec3 kBlueHalf{-1, 5, 0};
/// A little more than a frame, for a step to take effect.
constexpr double kMoment = 0.05;
/// One frame, for timings measured in whole frames.
constexpr double kFrame = 1.01 / 60;

struct DiamondHeist : GameTest<ControllerDiamante> {
    static ManoDiamante& red() { return *match().manoRossa; }
    static ManoDiamante& blue() { return *match().manoBlu; }
    static bool cameraShakes() { return VelmoTween::IsTweening(match().telecamera->node()); }

    /// A press and a release, a frame apart.
    void press(Vec3 point) {
        fingerDown(1, point);
        fingerUp(1);
    }
    /// Play opens with the case staying on until `openIn` says otherwise.
    void startStill(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        match().sogliaAlzaTeca = kInfinity;
    }
    /// The case starts to slide off that many seconds from now.
    static void openIn(float seconds) {
        match().timerAlzaTeca = 0;
        match().sogliaAlzaTeca = seconds;
    }
    /// A red strike that lands, carried all the way home.
    void redScores() {
        openIn(0);
        wait(kMoment);
        press(kRedHalf);
        wait(red().velocitaPrendi + red().velocitaRitorna + kMoment);
    }
};

TEST_F(DiamondHeist, AStrikeAtTheGlassScoresNothingAndLocksTheHandUntilItsSlowReturnEnds) {
    startStill();
    press(kRedHalf);
    wait(red().velocitaPrendi + kMoment);
    EXPECT_TRUE(red().isRitornando);
    EXPECT_TRUE(cameraShakes());
    EXPECT_FALSE(match().diamantePreso);

    // The case comes off while the hand is still on its way back: a press then does nothing.
    openIn(0);
    wait(kMoment);
    press(kRedHalf);
    EXPECT_FALSE(red().isPrendendo);
    wait(red().velocitaRitornaPiano - red().velocitaPrendi);
    EXPECT_FALSE(red().isRitornando);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_TRUE(isNear(red().mano->position(), red().posizioneManoIniziale, 0.01F));

    // Home again, and the case is still off: now it takes the diamond.
    press(kRedHalf);
    wait(red().velocitaPrendi + red().velocitaRitorna + kMoment);
    EXPECT_EQ(match().punteggioRosso, 1);
}

TEST_F(DiamondHeist, AStrikeSentBeforeTheCaseMovesTakesTheDiamondIfTheCaseHasStartedOnArrival) {
    startStill();
    openIn(red().velocitaPrendi / 2);
    press(kRedHalf);
    wait(red().velocitaPrendi + kMoment);
    EXPECT_TRUE(match().diamantePreso);
    EXPECT_FALSE(cameraShakes());
    // The point counts when the hand is home, velocitaRitorna after the grab.
    wait(red().velocitaRitorna - 2 * kMoment);
    EXPECT_EQ(match().punteggioRosso, 0);
    wait(2 * kMoment);
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_NEAR(match().diamante->position().y, kCarryY, 0.01F);
}

TEST_F(DiamondHeist, WhenBothStrikeTheFirstToArriveTakesItAndTheOtherMissesWithoutTheGlass) {
    startStill();
    openIn(0);
    wait(kMoment);
    press(kBlueHalf);
    wait(kMoment);
    press(kRedHalf);
    wait(red().velocitaPrendi + kMoment);
    EXPECT_FALSE(cameraShakes()) << "the second hand finds no diamond, but no glass either";
    EXPECT_TRUE(red().isRitornando);
    wait(red().velocitaRitornaPiano);
    EXPECT_EQ(match().punteggioBlu, 1);
    EXPECT_EQ(match().punteggioRosso, 0);
}

TEST_F(DiamondHeist, APointPutsTheDiamondAndTheCaseBackAndInputWaitsForTheCase) {
    startStill();
    openIn(0);
    wait(kMoment);
    press(kRedHalf);
    ASSERT_TRUE(within(2, [] { return match().punteggioRosso == 1; }));
    const double scored = Time::realNow();
    // During the second after the point input is still open: blue strikes and misses.
    press(kBlueHalf);
    EXPECT_TRUE(blue().isPrendendo);

    // One second after the point the case starts back and input closes, until 0.1 s after the case is on.
    ASSERT_TRUE(within(1.1, [] { return match().isMettendoTeca; }));
    EXPECT_NEAR(Time::realNow() - scored, 1, kFrame);
    EXPECT_FALSE(match().canTap);
    EXPECT_TRUE(isNear(match().diamante->position(), match().posizioneDiamanteIniziale, 0.01F));
    ASSERT_TRUE(within(match().velocitaMettiTeca + 0.1, [] { return !match().isTecaAlzata; }));
    const double caseOn = Time::realNow();
    EXPECT_TRUE(isNear(match().teca->position(), match().posizioneTecaIniziale, 0.01F));
    EXPECT_NEAR(match().raggi[1]->localScale().x, match().scalaRaggiIniziale, 0.01F);
    EXPECT_EQ(match().telecamera->background(), match().coloreTecaMessa);
    EXPECT_FALSE(match().canTap);
    ASSERT_TRUE(within(0.2, [] { return match().canTap; }));
    EXPECT_NEAR(Time::realNow() - caseOn, 0.1, kFrame);
    EXPECT_FALSE(match().diamantePreso);
}

TEST_F(DiamondHeist, AStrikeTheMomentTheHandIsHomeStillLetsThePointCount) {
    startStill();
    openIn(0);
    wait(kMoment);
    press(kRedHalf);
    // Press every other frame while the diamond is carried, so that a new strike leaves the moment the
    // hand is home.
    bool struckAgain = false;
    const double carried = red().velocitaPrendi + red().velocitaRitorna + 0.2;
    for (const double end = Time::realNow() + carried; Time::realNow() < end;) {
        press(kRedHalf);
        struckAgain = struckAgain || (match().diamantePreso && red().isPrendendo);
    }
    EXPECT_TRUE(struckAgain);
    EXPECT_EQ(match().punteggioRosso, 1);
    wait(1 + match().velocitaMettiTeca + 0.2);
    EXPECT_TRUE(match().canTap);
    EXPECT_FALSE(match().isTecaAlzata);
    EXPECT_FALSE(match().diamantePreso);
}

TEST_F(DiamondHeist, TheWinningPointEndsTheMatchWithoutPuttingTheCaseBack) {
    startStill();
    match().punteggioRosso = match().punteggioPerVincere - 1;
    redScores();
    EXPECT_TRUE(match().vinto);
    EXPECT_FALSE(match().canTap);
    wait(1.5);
    EXPECT_FALSE(match().isMettendoTeca);
    press(kBlueHalf);
    EXPECT_FALSE(blue().isPrendendo);
}

TEST_F(DiamondHeist, PressesDuringTheCountdownCountForNothing) {
    launch(entry());
    press(kRedHalf);
    press(kBlueHalf);
    EXPECT_FALSE(red().isPrendendo);
    EXPECT_FALSE(blue().isPrendendo);
}

TEST_F(DiamondHeist, TheCaseOpensAfterItsRandomWaitAndTheWaitCountsOnlyWithTheCaseOn) {
    start(entry());
    const float first = match().sogliaAlzaTeca;
    EXPECT_GE(first, match().sogliaMinimaAlzaTeca);
    EXPECT_LE(first, match().sogliaMassimaAlzaTeca);
    EXPECT_TRUE(within(first + 0.1, [] { return match().isTecaAlzata; }));
    EXPECT_NE(match().sogliaAlzaTeca, first) << "the next wait is drawn as the case comes off";
    wait(10);
    EXPECT_FLOAT_EQ(match().timerAlzaTeca, 0);
    EXPECT_NEAR(match().teca->position().x, kCaseAwayX, 0.01F);
    EXPECT_FLOAT_EQ(match().raggi[0]->localScale().x, 0);
    EXPECT_EQ(match().telecamera->background(), match().coloreTecaTolta);
}

TEST_F(DiamondHeist, TheComputerStrikesForBlueAtADelayThatItsStrengthShortens) {
    struct Case {
        float strength;
        float soonest;
        float latest;
    };
    startStill(Difficolta::Hard);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    const float slowest = match().velocitaMassimaCPU;
    for (const Case& each : {Case{1, 0, 0.4F}, Case{0, slowest, slowest + 0.4F}}) {
        match().ImpostaDifficolta(each.strength);
        match().canTap = false;  // The computer's strike does not ask.
        openIn(0);
        wait(kMoment);
        if (each.soonest > 0) {
            wait(each.soonest - 2 * kMoment);
            EXPECT_FALSE(blue().isPrendendo) << each.strength;
        }
        EXPECT_TRUE(within(each.latest - each.soonest + 2 * kMoment, [] { return blue().isPrendendo; }))
            << each.strength;
        wait(blue().velocitaPrendi + blue().velocitaRitorna + 1 + match().velocitaMettiTeca + 0.2);
        match().sogliaAlzaTeca = kInfinity;
    }
    EXPECT_EQ(match().punteggioBlu, 2);
}

}  // namespace
}  // namespace brenvale::diamond_heist
