/*
 * Drives a match either by tapping cells and waiting out the pauses, or by writing the grid
 * straight into it and calling its rules. The fixture turns nine-letter strings into cells and
 * back, so that a test states a position and compares it as text. Expected lines go by number: the
 * rows come first, the left column is 3, and the diagonals are 6 (0, 4, 8) and 7 (2, 4, 6).
 */
#include <array>
#include <cmath>
#include <string>

#include "app/shell/Controller.h"
#include "engine/render/Camera.h"
#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/entry.h"
#include "games/tic-tac-toe/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::tic_tac_toe {
namespace {

using TipoTris = ControllerTris::TipoTris;

/// A grid is nine letters, row by row: "X", "O" or ".".
struct Tris : GameTest<ControllerTris> {
    // Writes only the cells' contents: the marks on the board, the turn and the tap lock stay as
    // they were, so a test sets those itself where they matter. A letter other than X or O empties
    // its cell.
    static void setGrid(std::string_view cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const char c = cells[i];
            match().griglia.at(i).contenuto = c == 'X'   ? TipoTris::X
                                              : c == 'O' ? TipoTris::O
                                                         : TipoTris::VUOTO;
        }
    }
    static std::string grid() {
        std::string text;
        for (const auto& cell : match().griglia)
            text += cell.contenuto == TipoTris::X ? 'X' : cell.contenuto == TipoTris::O ? 'O' : '.';
        return text;
    }
    void tapCell(int cell) { tap(Vec3{cellCentre(cell), 0}); }
    /// Opens a two-person match and waits for the side's turn.
    /// Opens a two-person match in which `first` moves first, and lets the first colour settle.
    void open(Giocatore first) {
        // The seed settles who starts, so the match is started afresh with seeds 1 to 19 until
        // `first` is on turn. If none gives that, the assertion below fails; it leaves only this
        // helper, and the calling test still runs on.
        for (std::uint64_t seed = 1; seed < kSeeds; ++seed) {
            start(entry(), kTwoPlayers, {.seed = seed});
            if (match().turno == first) break;
        }
        ASSERT_EQ(match().turno, first);
        ASSERT_TRUE(match().canTap);
        wait(kFirstFade);
    }
    static constexpr std::uint64_t kSeeds = 20;
    static constexpr double kFirstFade = 0.6;
    /// Taps the cells in order, each once the turn has opened.
    void play(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            tapCell(cell);
            // The extra 0.1 seconds carries the wait past the end of the pause, since a tap made
            // inside it would be dropped and shift the marks after it.
            wait(match().tempoAttesa + 0.1);
        }
    }
    static float turnDegrees(const Node& node) { return node.localEuler().z; }
};

TEST_F(Tris, LinesAreJudgedInTheirOwnOrder) {
    struct Case {
        std::string_view cells;
        int redWon;
        /// What each line answers for red, in line order.
        std::array<int, ControllerTris::kNumeroTriplette> redCanWin;
        std::array<int, ControllerTris::kNumeroTriplette> redCanBlock;
    };
    constexpr std::array<int, ControllerTris::kNumeroTriplette> kNone{-1, -1, -1, -1, -1, -1, -1, -1};
    start(entry());
    for (const Case& test : {
             Case{"XXX......", 0, kNone, kNone},
             Case{"X..X..X..", 3, kNone, kNone},
             Case{"XXXXXXXXX", 0, kNone, kNone},
             Case{"..X.X.X..", 7, kNone, kNone},
             Case{"XX.OO....", -1, {2, -1, -1, -1, -1, -1, -1, -1}, {-1, 5, -1, -1, -1, -1, -1, -1}},
             Case{"X...X...O", -1, kNone, kNone},
             Case{"X.O.X.O..", -1, {-1, -1, -1, -1, -1, -1, 8, -1}, {-1, -1, -1, -1, -1, -1, -1, -1}},
             Case{"O.O.O....", -1, kNone, {1, -1, -1, -1, -1, -1, 8, 6}},
         }) {
        setGrid(test.cells);
        EXPECT_EQ(match().ControllaSeVinto(Giocatore::ROSSO), test.redWon) << test.cells;
        EXPECT_EQ(match().ControllaSeVinto(Giocatore::BLU), -1) << test.cells;
        for (const auto& line : match().tripletteDaControllare) {
            // The expected answers are looked up by the line's own number, not by its place in the
            // list.
            const auto index = static_cast<std::size_t>(line.indice);
            EXPECT_EQ(line.PuoVincere(Giocatore::ROSSO), test.redCanWin.at(index))
                << test.cells << " " << index;
            EXPECT_EQ(line.PuoBloccare(Giocatore::ROSSO), test.redCanBlock.at(index))
                << test.cells << " " << index;
        }
    }
}

TEST_F(Tris, AMarkClosesTapsUntilTheOtherSideIsOnTurn) {
    open(Giocatore::ROSSO);
    const Color red = match().controller->coloreRosso;
    EXPECT_EQ(the<Camera>().background(), red);
    tapCell(4);
    EXPECT_EQ(grid(), "....X....");
    EXPECT_FALSE(match().canTap);
    ASSERT_EQ(match().listaSegni.size(), 1U);
    const Node& cross = *match().listaSegni[0];
    EXPECT_NEAR(cross.position().x, match().posizioniGriglia[4]->position().x, 1e-4);
    EXPECT_NEAR(cross.position().y, match().posizioniGriglia[4]->position().y, 1e-4);
    EXPECT_NEAR(turnDegrees(cross), 45, 1e-3) << "the X is a plus, turned";

    // Taps in the pause count for nothing, and the colour waits before it fades.
    tapCell(0);
    wait(0.1);
    EXPECT_EQ(the<Camera>().background(), red);
    EXPECT_EQ(grid(), "....X....");
    EXPECT_FALSE(match().canTap);
    wait(match().tempoAttesa - 0.15);
    EXPECT_TRUE(match().canTap);
    EXPECT_EQ(match().turno, Giocatore::BLU);

    // A filled cell keeps the turn, and an empty one takes an unturned O.
    tapCell(4);
    EXPECT_TRUE(match().canTap);
    tapCell(0);
    EXPECT_EQ(grid(), "O...X....");
    EXPECT_NEAR(turnDegrees(*match().listaSegni[1]), 0, 1e-3);
    EXPECT_EQ(the<Camera>().background(), match().controller->coloreBlu);
}

TEST_F(Tris, EveryCellTakesTheMarkAtItsOwnPlace) {
    open(Giocatore::ROSSO);
    for (int cell = 0; cell < ControllerTris::kNumeroCelle; ++cell) {
        // With the grid emptied and the lock opened by hand each time, no line or full grid can
        // cut short the nine taps.
        setGrid(".........");
        match().canTap = true;
        tapCell(cell);
        // The turn has already passed when the tap returns, so red on turn means that blue has
        // just drawn an O.
        EXPECT_EQ(grid()[static_cast<std::size_t>(cell)], match().turno == Giocatore::ROSSO ? 'O' : 'X')
            << cell;
        const Vec3 place = match().posizioniGriglia.at(static_cast<std::size_t>(cell))->position();
        // Emptying the grid leaves the earlier marks in the list, so the one just drawn is the
        // last.
        EXPECT_LT(distance(match().listaSegni.back()->position(), place), 1e-4F) << cell;
        wait(match().tempoAttesa + 0.1);
    }
}

TEST_F(Tris, ALineInTheLastCellWinsAndIsDrawnOver) {
    open(Giocatore::ROSSO);
    // Red takes 0, 1, 4 and 5 and blue 2, 3, 6 and 7, which leaves cell 8 to finish the diagonal
    // and fill the grid at once.
    play({0, 2, 1, 3, 4, 6, 5, 7});
    ASSERT_EQ(grid(), "XXOOXXOO.");
    tapCell(8);
    EXPECT_EQ(grid(), "XXOOXXOOX");
    EXPECT_FALSE(match().canTap);
    wait(0.5);
    EXPECT_TRUE(match().vinto);
    EXPECT_TRUE(match().righeBianche[6]->isActive()) << "0, 4, 8 is line 6";
    EXPECT_FALSE(match().righeBianche[5]->isActive());
    EXPECT_EQ(match().listaSegni.size(), 9U) << "a won grid is not cleared";
    // The banner comes later than the win: it is absent after 0.5 seconds and up after 1.2.
    EXPECT_EQ(winnerOnDisplay(), std::nullopt);
    wait(0.7);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
}

TEST_F(Tris, AFullGridTurnsOnceAndTheOtherSideOpensTheNext) {
    open(Giocatore::ROSSO);
    // X O X / X O O / O X X, with no line: red fills the last cell.
    play({0, 1, 2, 4, 3, 5, 7, 6});
    tapCell(8);
    ASSERT_EQ(grid(), "XOXXOOOXX");
    const Node& board = *match().trisTransform;

    // Counted from the last mark, nothing has moved at 0.45 seconds, the grid is empty and the
    // board part turned at 1.05, and the turn is over by 1.6.
    wait(0.45);
    EXPECT_EQ(grid(), "XOXXOOOXX");
    EXPECT_NEAR(turnDegrees(board), 0, 1e-3);
    wait(0.6);
    EXPECT_EQ(grid(), ".........");
    EXPECT_GT(std::abs(turnDegrees(board)), 20) << "half way through the turn";
    EXPECT_FALSE(match().canTap);
    wait(0.55);
    // The remainder folds a full turn to nothing: 360 reads as 0, and 359.995 as -0.005, which is
    // within the tolerance.
    EXPECT_NEAR(std::remainder(turnDegrees(board), 360.F), 0, 1e-2);
    EXPECT_TRUE(match().listaSegni.empty()) << "the old marks shrank away";
    EXPECT_FALSE(match().canTap) << "the next turn waits for the pause";
    EXPECT_EQ(match().turno, Giocatore::BLU);
    wait(match().tempoAttesa);
    EXPECT_TRUE(match().canTap);
    tapCell(4);
    EXPECT_EQ(grid(), "....O....");
}

TEST_F(Tris, TheComputerWinsFirstThenBlocksTheFirstThreatInLineOrder) {
    struct Case {
        std::string_view cells;
        int chosen;
    };
    start(entry(), Difficolta::Hard);
    // A range of 1 to 1 makes the computer play by the rules on every turn, so its choice is
    // certain.
    match().intervalloDifficoltaHard = {1, 1};
    for (const Case& test : {Case{"XX.OO.X..", 5}, Case{"XX.......", 2}, Case{"X..X..OO.", 6},
                             Case{".X.X..XX.", 8}, Case{"XO.XO....", 7}}) {
        setGrid(test.cells);
        match().turno = Giocatore::BLU;
        match().TurnoCPU();
        EXPECT_EQ(grid()[static_cast<std::size_t>(test.chosen)], 'O') << test.cells;
    }
}

TEST_F(Tris, AtEachLevelTheComputerPlaysByTheRulesInItsShareOfTurns) {
    struct Case {
        Difficolta level;
        Vec2 range;
        // The middle of the range: (0.1 + 0.4) / 2 = 0.25 and (0.75 + 1) / 2 = 0.875.
        double byTheRules;
    };
    constexpr int kTurns = 400;
    // The match base's own ranges.
    for (const Case& test :
         {Case{Difficolta::Easy, {0.1F, 0.4F}, 0.25}, Case{Difficolta::Hard, {0.75F, 1}, 0.875}}) {
        start(entry(), test.level);
        // Replaces the tree's ranges for both levels, so that either level reads the test's own.
        match().intervalloDifficoltaEasy = match().intervalloDifficoltaHard = test.range;
        int blocked = 0;
        for (int turn = 0; turn < kTurns; ++turn) {
            // Blue has no mark here, so it cannot win, and cell 2 is the only block.
            setGrid("XX.......");
            match().turno = Giocatore::BLU;
            match().TurnoCPU();
            blocked += grid()[2] == 'O' ? 1 : 0;
        }
        // A random cell is the block one time in seven.
        const double expected = test.byTheRules + (1 - test.byTheRules) / 7;
        // Easy expects 0.25 + 0.75 / 7, about 0.357, and hard about 0.893. Over 400 turns the
        // standard deviation of the easy share is about 0.024, so 0.06 allows two and a half of
        // them.
        EXPECT_NEAR(static_cast<double>(blocked) / kTurns, expected, 0.06) << static_cast<int>(test.level);
    }
}

}  // namespace
}  // namespace brenvale::tic_tac_toe
