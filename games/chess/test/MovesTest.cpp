/*
 * Checks the squares offered to each kind of piece, and castling and en passant as they are
 * played. The first test only sets positions up and reads the lists, whose order counts. The
 * others play turns first, because these special moves depend on what has moved before.
 */
#include "games/chess/test/ChessFixture.h"

namespace brenvale::chess {
namespace {

using ChessMoves = ChessFixture;

TEST_F(ChessMoves, EachPieceListsItsSquaresInOrder) {
    struct Case {
        std::string pieces;  // The first one moves.
        std::string moves;
    };
    open();
    for (const Case& each : std::vector<Case>{
             {"Pe2 pd3 pf3", "f3 d3 e3 e4"},
             {"Pe2 ne3 Pd3", ""},
             {"pa7 Na5", "a6"},
             {"Rb2 pb4 Pd2", "b3 b4 c2 b1 a2"},
             {"Nd4 Pe6 pc6", "c6 f5 f3 c2 e2 b3 b5"},
             {"Bb2 pd4", "c3 d4 c1 a1 a3"},
             {"Qa1 Pa3 pb2", "a2 b2 b1 c1 d1 e1 f1 g1 h1"},
             {"Ke1 Ra1 Rh1", "e2 f2 f1 d1 d2 g1 c1"},
             {"Ke1 Ra1 Rh1 re8", "e2 f2 f1 d1 d2"},
             {"Ke1 Ra1 Rh1 rb8", "e2 f2 f1 d1 d2 g1"},
             {"Ke1 Ra1 Rh1 rf8 Nb1", "e2 f2 f1 d1 d2"},
             {"Ke1 Ra1 Rh1 pg2", "e2 f2 f1 d1 d2 c1"},     // A pawn attacks the square ahead of it,
             {"Ke1 Ra1 Rh1 ph2", "e2 f2 f1 d1 d2 g1 c1"},  // but not an empty diagonal.
         }) {
        setUp(each.pieces);
        // The square follows the letter of the first piece: "Pe2 pd3 pf3" gives "e2".
        EXPECT_EQ(movesFrom(each.pieces.substr(1, 2)), each.moves) << each.pieces;
    }
}

TEST_F(ChessMoves, CastlingMovesTheRookAndNeedsBothPiecesUnmoved) {
    open();
    setUp("Ke1 Ra1 Rh1 ke8 ra8 rh8 Pa2 Ph2");
    play("e1g1 e8c8");
    EXPECT_EQ(board(), "Ra1 Pa2 Rf1 Kg1 Ph2 kc8 rd8 rh8");
    // The rook's node must have moved as well, not only its entry on the board.
    EXPECT_EQ(pieceOn("d8").node().position(), square("d8").coordinate.Centro());

    setUp("Ke1 Rh1 ke8 ra8");
    // Kings and red's rook end where they began, yet g1 and c8 are missing from the lists because
    // they have moved.
    play("h1h2 e8e7 h2h1 e7e8");
    EXPECT_EQ(movesFrom("e1"), "e2 f2 f1 d1 d2");
    EXPECT_EQ(movesFrom("e8"), "f8 f7 e7 d7 d8");
}

TEST_F(ChessMoves, EnPassantIsOpenForOneTurn) {
    open();
    setUp("Ka1 Pe5 kh8 pd7", Giocatore::BLU);
    play("d7d5 e5d6");
    EXPECT_EQ(board(), "Ka1 Pd6 kh8");

    setUp("Ka1 Pe5 kh8 pd7", Giocatore::BLU);
    play("d7d5 a1a2 h8h7");
    EXPECT_EQ(movesFrom("e5"), "e6");

    setUp("Ka1 Pe4 kh8 pd7", Giocatore::BLU);
    play("d7d5 a1a2 d5d4");
    EXPECT_EQ(movesFrom("e4"), "e5");
}

TEST_F(ChessMoves, AMarkActsOnlyOnTheKindOfMoveThatMadeIt) {
    open();
    setUp("Ke1 Rh1 Nf3 Pe5 Ba3 kh8 pd7 Ph2", Giocatore::BLU);
    play("d7d5");
    // This marks d6 for en passant, but the bishop then goes there and the pawn on d5 must stay.
    // Likewise the king's tap marks g1 for castling, and the knight's arrival must leave the rook
    // on h1.
    tapOn("e5");
    play("a3d6 h8h7");
    tapOn("e1");
    play("f3g1");
    EXPECT_EQ(board(), "Bd6 Ke1 Pe5 Ng1 Rh1 Ph2 pd5 kh7");
}

}  // namespace
}  // namespace brenvale::chess
