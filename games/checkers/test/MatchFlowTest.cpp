/*
 * Plays matches through the fixture's taps and waits, then reads the board text, the turn, the lit
 * squares and the score. Some tests start from the real countdown, while the others open a match
 * and lay out a position of their own. The waits add up, so the checks within a test depend on
 * their order.
 */
#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "games/checkers/test/CheckersFixture.h"

namespace brenvale::checkers {
namespace {

using enum StatoDelGioco;

struct CheckersMatch : CheckersFixture {
    static std::string selection() {
        // The selected piece is looked up only in the PedinaInMano state; in any other state, a
        // chain included, the answer is the empty string.
        return match().statoDelGioco == PedinaInMano
                   ? nameOf(*match().PrendiCasella(*match().pezzoSelezionato))
                   : "";
    }
};

TEST_F(CheckersMatch, ThePiecesComeAfterTheCountdownAndRedOpensAgainstTheComputer) {
    launch(entry(), Difficolta::Easy);
    wait(1.5);
    // At 1.5 s the countdown still runs, so the board is empty, yet the score already shows twelve
    // each.
    EXPECT_EQ(board(), "");
    EXPECT_EQ(scoreOnDisplay(), (std::array{12, 12}));
    wait(1);
    EXPECT_EQ(match().PrendiTuttiPezzi().size(), 24U);
    EXPECT_EQ(match().turno, Giocatore::ROSSO);
    ASSERT_TRUE(match().canTap);

    play("c3d4");
    EXPECT_EQ(match().turno, Giocatore::BLU);
    const std::string before = board();
    // The computer moves a second after its turn opens, and red's comes 0.8 s later.
    wait(0.8);
    EXPECT_FALSE(match().canTap);
    EXPECT_EQ(board(), before);
    wait(1);
    EXPECT_EQ(match().turno, Giocatore::ROSSO);
    EXPECT_TRUE(match().canTap);
    EXPECT_NE(board(), before);
}

TEST_F(CheckersMatch, BetweenTwoPeopleEitherSideMayBegin) {
    std::array<int, 2> begun{};
    // Fixed seeds make the draw repeatable, and both sides must turn up among the eight.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        open(kTwoPlayers, {.seed = seed});
        ++begun.at(static_cast<std::size_t>(match().turno));
    }
    EXPECT_GT(begun[0], 0);
    EXPECT_GT(begun[1], 0);
}

TEST_F(CheckersMatch, TapsPickSwitchAndDropAPiece) {
    struct Step {
        std::string tapped;
        std::string selected;
        long lit;
    };
    open();
    setUp("ra1 rc3 bh8");
    // Each row starts from the selection that the row before it left. Tapping c3 twice keeps it in
    // hand, while e3, which is empty and straight along the rank from c3, drops it.
    for (const Step& step : std::vector<Step>{{"h8", "", 0},
                                              {"c3", "c3", 2},
                                              {"c3", "c3", 2},
                                              {"h8", "", 0},
                                              {"a1", "a1", 1},
                                              {"c3", "c3", 2},
                                              {"e3", "", 0},
                                              {"e3", "", 0}}) {
        tapOn(step.tapped);
        EXPECT_EQ(selection(), step.selected) << step.tapped;
        EXPECT_EQ(litSquares(), step.lit) << step.tapped;
    }
}

TEST_F(CheckersMatch, AChainIsFinishedByTheSamePieceAndOnlyTheCaptureIsHeard) {
    open();
    setUp("rc1 rh2 bd2 bd4 bf4 bh8");
    tapOn("c1");
    tapOn("e3");
    const Ref<AudioPlayer> channel = AudioManager::Instance()->canali.at(ControllerDama::kCanaleMossa);
    EXPECT_EQ(channel->clip(), match().suonoMangiato);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(match().statoDelGioco, SceltaCatena);
    EXPECT_EQ(litSquares(), 2) << "a free choice between two captures";

    // While the chain is open, another red piece, the square it left, the capturer itself and a
    // square out of its reach all change nothing.
    for (const std::string_view ignored : {"h2", "c1", "e3", "a5"}) tapOn(ignored);
    EXPECT_EQ(match().statoDelGioco, SceltaCatena);
    EXPECT_EQ(board(), "bd4 re3 bf4 rh2 bh8");
    play("e3g5");
    EXPECT_EQ(board(), "bd4 rg5 rh2 bh8");
    EXPECT_EQ(match().turno, Giocatore::BLU);
    // Red keeps g5 and h2, blue keeps d4 and h8.
    EXPECT_EQ(scoreOnDisplay(), (std::array{2, 2}));
}

TEST_F(CheckersMatch, AManIsCrownedOnTheFarRankAndThatEndsItsMove) {
    open();
    // As a king on e8 it could go on over f7, but a man's move is over.
    setUp("rc6 bd7 bf7 ba1");
    play("c6e8");
    EXPECT_EQ(board(), "ba1 Re8 bf7");
    EXPECT_TRUE(pieceOn("e8").corona->isActive());
    EXPECT_EQ(match().turno, Giocatore::BLU);

    play("f7g6");
    // Blue's step to g6 has cleared f7, so the new king can go back down on both sides.
    EXPECT_EQ(movesFrom("e8"), "f7 d7");
    setUp("ra1 bb2 bh4", Giocatore::BLU);
    play("b2c1");
    EXPECT_EQ(board(), "ra1 Bc1 bh4");
}

TEST_F(CheckersMatch, ASideWithNoPieceOrNoMoveLosesASecondAfterTheLastMoveBegan) {
    struct Case {
        std::string pieces;
        Giocatore toMove;
        std::string move;
        Giocatore winner;
    };
    for (const Case& each :
         std::vector<Case>{{"rc3 bd4", Giocatore::ROSSO, "c3e5", Giocatore::ROSSO},
                           {"rc3 bd4", Giocatore::BLU, "d4b2", Giocatore::BLU},
                           // Blue's man on b2 is hemmed in, though it stands.
                           {"ra1 rc1 ra3 rc3 bb2", Giocatore::ROSSO, "c3d4", Giocatore::ROSSO}}) {
        open();
        setUp(each.pieces, each.toMove);
        play(each.move);
        // The move is over on the board, but its second is not yet up; the next 0.2 s carry the
        // match past it.
        EXPECT_FALSE(winnerOnDisplay()) << each.pieces;
        wait(0.2);
        EXPECT_EQ(winnerOnDisplay(), each.winner) << each.pieces;
    }
}

}  // namespace
}  // namespace brenvale::checkers
