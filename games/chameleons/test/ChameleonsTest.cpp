#include "app/shell/Controller.h"
#include "games/chameleons/Camaleonte.h"
#include "games/chameleons/ControllerCamaleonti.h"
#include "games/chameleons/LibellulaCamaleonte.h"
#include "games/chameleons/entry.h"
#include "games/chameleons/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::chameleons {
namespace {

/// Far from the dragonfly, which rests in the middle while nobody flies it.
constexpr Vec3 kWide{5, -4, 0};
/// The last swap's steps: leave, turn the view, bring the dragonfly home, then the flier's moment.
constexpr double kSwapUntilInput = 0.3 + 0.5 + 0.3;
constexpr double kSwapUntilLick = kSwapUntilInput + 1.5 + 0.5;
/// A moment past whatever the rules wait for.
constexpr double kMargin = 0.05;

struct Chameleons : GameTest<ControllerCamaleonti> {
    static Camaleonte& lizard() { return *match().camaleonte; }
    static LibellulaCamaleonte& fly() { return *match().libellulaCamaleonte; }
    static double lickSeconds() { return lizard().velocitaColpo + lizard().velocitaRitrarre; }

    /// Opens a match and waits until the chameleon may lick.
    void ready(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        ASSERT_TRUE(within(2.5, [] { return lizard().canLick; }));
    }
    /// A whole lick at `point`, from the rules' side.
    void lick(Vec3 point) {
        lizard().Colpisci(point);
        wait(lickSeconds() + kMargin);
    }
    void lives(int red, int blue) {
        match().punteggioRosso = red;
        match().punteggioBlu = blue;
    }
    void swapped() { wait(kSwapUntilLick + kMargin); }
};

TEST_F(Chameleons, ATongueThatEndsWithinTheCatchRadiusEatsAndOneThatEndsOnItMisses) {
    ready();
    const float radius = fly().raggio;
    lick({radius, 0, 0});
    EXPECT_EQ(match().punteggioRosso, match().vitaIniziale - 1) << "exactly at the radius is a miss";
    EXPECT_EQ(lizard().tentativi, 1);
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::ROSSO);

    // A real finger, this time: the tongue goes where it touches.
    tap({0, -(radius - 0.05F), 0});
    wait(lickSeconds());
    EXPECT_EQ(match().punteggioRosso, match().vitaIniziale - 1) << "a catch costs nothing";
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::BLU) << "a catch by red in a first half swaps the roles";
    EXPECT_EQ(match().turno, 1);
    EXPECT_FALSE(match().vinto);
    // The dragonfly is swallowed, and back in the middle for the next turn.
    EXPECT_TRUE(within(kSwapUntilInput, [] { return fly().transizione->node().isActive(); }));
    wait(kSwapUntilLick);
    EXPECT_TRUE(fly().transizione->node().isActive());
    EXPECT_LT(fly().node().position().length(), 0.01F);
    EXPECT_TRUE(lizard().canLick);
}

TEST_F(Chameleons, ATurnEndsAfterItsTriesAndTheViewTurnsOverAtEverySwap) {
    ready();
    const Quat upright = match().telecamera->rotation();
    for (int tries = 0; tries < match().tentativiMassimi; ++tries) {
        EXPECT_EQ(match().turnoCamaleonte, Giocatore::ROSSO) << "after " << tries << " tries";
        lick(kWide);
    }
    EXPECT_EQ(match().punteggioRosso, match().vitaIniziale - match().tentativiMassimi);
    EXPECT_TRUE(match().isCambiandoTurno);
    EXPECT_FALSE(match().canTap);
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::BLU);

    // The swap gives input back after leaving, turning and bringing the dragonfly home, and the chameleon
    // licks again two seconds after that.
    wait(kSwapUntilInput - 2 * kMargin);
    EXPECT_FALSE(match().canTap);
    wait(4 * kMargin);
    EXPECT_TRUE(match().canTap);
    EXPECT_FALSE(lizard().canLick);
    wait(kSwapUntilLick - kSwapUntilInput);
    EXPECT_TRUE(lizard().canLick);
    EXPECT_FALSE(match().isCambiandoTurno);
    EXPECT_NEAR(std::abs(dot(match().telecamera->rotation(), upright)), 0, 1e-3F) << "half a turn";
    EXPECT_EQ(lizard().tentativi, 0);

    for (int tries = 0; tries < match().tentativiMassimi; ++tries) lick(kWide);
    swapped();
    EXPECT_EQ(match().punteggioBlu, match().vitaIniziale - match().tentativiMassimi);
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::ROSSO);
    EXPECT_EQ(match().turno, 0);
    EXPECT_NEAR(std::abs(dot(match().telecamera->rotation(), upright)), 1, 1e-3F) << "a whole turn";
}

TEST_F(Chameleons, RedOutOfLivesSwapsAtOnceAndThenBluesOneCatchWins) {
    ready();
    lives(1, 3);
    lick(kWide);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_TRUE(match().isCambiandoTurno) << "on the first try of the turn";
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::BLU);
    swapped();
    lick({});
    EXPECT_TRUE(match().vinto);
    EXPECT_EQ(Controller::Instance()->vittorieBlu, 1) << "at once";
    EXPECT_FALSE(match().isCambiandoTurno);
}

TEST_F(Chameleons, BlueOutOfLivesInASecondHalfLosesOneSecondLaterWithoutASwap) {
    ready();
    lick({});
    swapped();
    // Blue's last life and last try at once.
    lives(2, 1);
    lizard().tentativi = match().tentativiMassimi - 1;
    lick(kWide);
    EXPECT_TRUE(match().vinto);
    EXPECT_FALSE(match().isCambiandoTurno);
    EXPECT_EQ(Controller::Instance()->vittorieRosse, 0);
    // The miss came as the tongue arrived, a retraction and a margin ago.
    wait(1 - lizard().velocitaRitrarre - 2 * kMargin);
    EXPECT_EQ(Controller::Instance()->vittorieRosse, 0);
    wait(2 * kMargin);
    EXPECT_EQ(Controller::Instance()->vittorieRosse, 1) << "red wins a second after the miss";
}

TEST_F(Chameleons, WhenBothRunOutBothGetATurnsTriesAndRedIsTheChameleonAgain) {
    ready();
    lives(0, 1);
    lick({});
    swapped();
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::BLU);
    lick(kWide);
    EXPECT_FALSE(match().vinto);
    EXPECT_EQ(match().punteggioRosso, match().tentativiMassimi);
    EXPECT_EQ(match().punteggioBlu, match().tentativiMassimi);
    swapped();
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::ROSSO);
    EXPECT_EQ(match().turno, 0);

    // A catch by blue while red has lives only swaps the roles.
    lick({});
    swapped();
    lick({});
    EXPECT_FALSE(match().vinto);
    EXPECT_EQ(match().turnoCamaleonte, Giocatore::ROSSO);
}

TEST_F(Chameleons, TouchesDuringASwapDoNothingAndHeldOnesAreCancelled) {
    ready();
    int cancelled = 0;
    lizard().triggerTouchable->eventiTocco.onCancel.bind([&cancelled](const Tocco&) { ++cancelled; });
    lizard().Colpisci({});
    fingerDown(1, {-6, -14, 0});  // While the tongue is out, so no lick.
    wait(lickSeconds());          // The catch starts the swap, which cancels the touch.
    EXPECT_EQ(cancelled, 1);
    fingerUp(1);
    tap(kWide);
    wait(lickSeconds());
    EXPECT_FALSE(lizard().isLinguaFuori);
    EXPECT_EQ(match().punteggioBlu, match().vitaIniziale);
    EXPECT_EQ(match().punteggioRosso, match().vitaIniziale);
}

TEST_F(Chameleons, TheFliersStickMovesTheDragonflyOnScreenAndItKeepsToItsArea) {
    ready();
    // Blue's stick, at the far end of the screen, flies it; the chameleon's area lies below it.
    const Vec3 thumb{4, 12, 0};
    fingerDown(1, thumb);
    fingerMove(1, thumb + Vec3{0, 3, 0});
    wait(4);
    EXPECT_NEAR(fly().node().position().y, kFlightHigh.y, 1e-4F);
    EXPECT_NEAR(fly().node().position().x, 0, 0.3F);
    EXPECT_EQ(match().punteggioRosso, match().vitaIniziale) << "the stick's thumb is no lick";
    fingerUp(1);
    // A dragonfly that rests keeps facing the way it last flew.
    fly().direzioneMovimento = {};
    const Quat facing = fly().mesh->rotation();
    wait(0.5);
    EXPECT_EQ(fly().mesh->rotation(), facing);
    EXPECT_EQ(fly().ombra->rotation(), facing);
}

TEST_F(Chameleons, AgainstTheComputerRedFliesWithItsOwnStickWhileBluesAreaAndStickStayHidden) {
    ready(Difficolta::Hard);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActiveInScene());
    lick(fly().node().position());
    swapped();
    EXPECT_FALSE(lizard().triggerTouchable->node().isActiveInScene()) << "blue is the chameleon";
    EXPECT_FALSE(match().joystickBlu->node().isActiveInScene());
    // The view is turned over, so red's end of the screen is the world's far end, and up there is down here.
    const Vec3 before = fly().node().position();
    const Vec3 thumb{-4, 12, 0};
    fingerDown(1, thumb);
    fingerMove(1, thumb + Vec3{3, 0, 0});
    wait(0.3);
    fingerUp(1);
    EXPECT_GT(fly().node().position().x, before.x + 0.5F) << "a thumb slid to its right flies it that way";
}

}  // namespace
}  // namespace brenvale::chameleons
