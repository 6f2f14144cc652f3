/*
 * Checks the base match controller in a game that has only a winning score of 10 and a node for
 * blue's controls. The tests call the score methods directly and read back the flags, the strength
 * and the display, through the opening, the elastic strength, a delayed victory and a match played
 * for lives.
 */
#include "app/shell/Controller.h"
#include "tests/match/MatchTest.h"

namespace brenvale {
namespace {

using enum Giocatore;

/// A game with nothing in it but its controller.
GameEntry bareGame() {
    return {{.id = "bare",
             .nome = StringaTradotta::Di("Bare", "Vuoto"),
             .descrizione = StringaTradotta::Di("-", "-")},
            [](Node& root) {
                const Ref<ControllerLivello> match = root.add<ControllerLivello>();
                match->punteggioPerVincere = 10;
                match->controlliGiocatoreCPU = root.child("Blue controls");
            }};
}

struct MatchBase : MatchTest {
    static ControllerLivello& match() { return the<ControllerLivello>(); }
};

TEST_F(MatchBase, PlayOpensAfterTheCountdownWithTheComputerOnBlueAndBluesControlsOnlyForAPerson) {
    launch(bareGame(), Difficolta::Hard);
    // The countdown's four steps of 0.5 seconds end at 2 seconds, so the checks at 1.9 and 2.1
    // fall on either side of it.
    wait(1.9);
    EXPECT_FALSE(match().canTap);
    wait(0.2);
    EXPECT_TRUE(match().canTap && match().inizializzato);
    EXPECT_FLOAT_EQ(match().difficoltaCalcolata, 0.875F);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    EXPECT_TRUE(match().GiocaCPU(BLU));
    EXPECT_FALSE(match().GiocaCPU(ROSSO));

    start(bareGame());
    EXPECT_TRUE(match().controlliGiocatoreCPU->isActive());
    EXPECT_FALSE(match().GiocaCPU(BLU));
}

TEST_F(MatchBase, TheStrengthFollowsTheLeadUnlessToldNotTo) {
    start(bareGame(), Difficolta::Medium);
    match().AumentaPunteggioGiocatore(ROSSO, 3);
    match().AumentaPunteggioGiocatore(BLU);
    EXPECT_FLOAT_EQ(match().difficoltaCalcolata, 0.675F);
    match().DiminuisciPunteggioGiocatore(ROSSO, 1, false, {}, 0, TipoCalcoloDifficolta::Nessuno);
    EXPECT_FLOAT_EQ(match().difficoltaCalcolataInversa, 0.325F);
    match().AumentaPunteggioGiocatore(BLU, 8);
    // Blue has 9 to red's 2, a lead of 7 where 5 is the full one, so the strength stops at the
    // range's lower end. One more point for blue would decide the match and freeze the scores.
    EXPECT_FLOAT_EQ(match().difficoltaCalcolata, 0.5F);

    match().differenzaDiPunteggioPerEstremiDifficolta = 0;
    match().AumentaPunteggioGiocatore(ROSSO, 7);
    // Red's 7 points make it 9 all, the middle of 0.5 to 0.75. The full lead of 0 counts as 1,
    // which avoids dividing by zero.
    EXPECT_FLOAT_EQ(match().difficoltaCalcolata, 0.625F);
}

TEST_F(MatchBase, ADelayedVictoryClosesPlayAtOnceAndFreezesTheScores) {
    start(bareGame());
    EXPECT_FALSE(match().AumentaPunteggioGiocatore(BLU, 9));
    EXPECT_TRUE(match().AumentaPunteggioGiocatore(BLU, 1, true, {}, 0.5F));
    EXPECT_FALSE(match().canTap);
    // The call returns true because the match is decided, yet adds nothing: the display below
    // still has red at 0.
    EXPECT_TRUE(match().AumentaPunteggioGiocatore(ROSSO, 10));
    match().Vittoria(ROSSO);
    EXPECT_FALSE(winnerOnDisplay());
    wait(0.6);
    EXPECT_EQ(winnerOnDisplay(), BLU);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 10}));
}

TEST_F(MatchBase, RunningOutOfLivesGivesTheOtherSideTheMatch) {
    start(bareGame());
    match().punteggioRosso = 1;
    std::optional<Giocatore> told;
    EXPECT_TRUE(match().DiminuisciPunteggioGiocatore(
        ROSSO, 3, true, [&](Giocatore winner) { told = winner; }, 0, TipoCalcoloDifficolta::Elastico, true));
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(told, BLU);
    EXPECT_EQ(winnerOnDisplay(), BLU);
}

}  // namespace

}  // namespace brenvale
