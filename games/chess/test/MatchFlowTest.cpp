/*
 * Plays stretches of a chess match by finger and checks what the player would notice: selection,
 * markers, score, check warning, facing and winner. Most tests open a match, replace the board
 * with setUp and then tap. They wait before checking whatever follows an animation.
 */
#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/render/ParticleEmitter.h"
#include "games/chess/test/ChessFixture.h"

namespace brenvale::chess {
namespace {

struct ChessMatch : ChessFixture {
    // pedinaInMano is asked first, so pezzoSelezionato is read only while a piece is held.
    static std::string selection() {
        return match().pedinaInMano ? nameOf(*match().pezzoSelezionato->casella) : "";
    }
    static auto markers() {
        return std::ranges::count_if(match().poolEvidenziatori->oggettiPool,
                                     [](Ref<Node> marker) { return marker->isActive(); });
    }
    static bool facesRed(std::string_view name) { return pieceOn(name).spriteRenderer->node().up().y > 0; }
};

TEST_F(ChessMatch, ThePiecesComeAfterTheCountdownAndRedOpensAgainstTheComputer) {
    launch(entry(), Difficolta::Easy);
    wait(1.5);
    EXPECT_FALSE(match().canTap);
    wait(1.5);
    EXPECT_TRUE(
        board().starts_with("Ra1 Pa2 Nb1 Pb2 Bc1 Pc2 Qd1 Pd2 Ke1 Pe2 Bf1 Pf2 Ng1 Pg2 Rh1 Ph2 pa7 ra8"));
    EXPECT_EQ(scoreOnDisplay(), (std::array{16, 16}));

    play("e2e4");
    // The computer plays blue, so a finger on a blue pawn must pick nothing up.
    tapOn("e7");
    EXPECT_EQ(selection(), "");
    wait(2);
    EXPECT_TRUE(match().ultimoPezzoMossoBlu);
    EXPECT_TRUE(match().canTap);
}

TEST_F(ChessMatch, TapsPickSwitchAndDropAPiece) {
    struct Step {
        std::string tapped;
        std::string selected;
        int markers;
    };
    open();
    setUp("Ka1 Pe2 kh8");
    // The unmoved pawn has two squares and the cornered king three. Tapping an enemy out of reach
    // keeps the selection, while an empty square that is no target drops it.
    for (const Step& step : std::vector<Step>{{"h8", "", 0},
                                              {"e2", "e2", 2},
                                              {"e2", "e2", 2},
                                              {"h8", "e2", 2},
                                              {"a1", "a1", 3},
                                              {"e4", "", 0}}) {
        tapOn(step.tapped);
        EXPECT_EQ(selection(), step.selected) << step.tapped;
        EXPECT_EQ(markers(), step.markers) << step.tapped;
    }
}

TEST_F(ChessMatch, ANewQueenWarnsAtOnceAndThePiecesFaceTheSideToMove) {
    open();
    // From b8 the new queen sees along the empty rank to h8; h7 is off all her lines, so the
    // king's step there ends the warning.
    setUp("Ka1 Pb7 kh8");
    play("b7b8");
    wait(1);
    EXPECT_EQ(board(), "Ka1 Qb8 kh8");
    EXPECT_TRUE(match().avvertimentoScacco->isPlaying());
    EXPECT_FLOAT_EQ(match().audioTremolo->volume(), 0.5F);
    EXPECT_FALSE(facesRed("a1"));

    play("h8h7");
    wait(0.5);
    EXPECT_FALSE(match().avvertimentoScacco->isPlaying());
    EXPECT_EQ(match().audioTremolo->volume(), 0);
    EXPECT_TRUE(facesRed("a1"));
}

TEST_F(ChessMatch, TakingTheKingWinsEvenWithOnesOwnUnderAttack) {
    open();
    setUp("Ka1 Rh1 kh8 ra8", Giocatore::BLU);
    play("a8a1");
    EXPECT_EQ(scoreOnDisplay(), (std::array{15, 16}));
    // The game is already over, so this capture must leave the board as it was.
    play("h1h8");
    EXPECT_EQ(board(), "Rh1 ra1 kh8");
    wait(0.3);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
}

}  // namespace
}  // namespace brenvale::chess
