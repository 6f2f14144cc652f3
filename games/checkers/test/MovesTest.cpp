#include "games/checkers/test/CheckersFixture.h"

namespace brenvale::checkers {
namespace {

struct CheckersMoves : CheckersFixture {
    using Board = decltype(ControllerDama::scacchiera);

    /// The pieces that `side` may move: only those that can capture, when any can.
    static std::vector<Ref<PezzoDama>> movers(Giocatore side) {
        std::vector<Ref<PezzoDama>> capturers;
        std::vector<Ref<PezzoDama>> others;
        for (const Ref<PezzoDama>& piece : match().PrendiPezziGiocatore(side)) {
            match().PrendiCaselleInCuiPuoMuoversi(*piece);
            if (piece->puoMangiare) capturers.push_back(piece);
            if (piece->puoMuoversi) others.push_back(piece);
        }
        return capturers.empty() ? others : capturers;
    }

    /// The ways to play `depth` turns from here, each chain walked through the controller's own move lists.
    static long perft(Giocatore side, int depth) {
        if (depth == 0) return 1;
        long count = 0;
        for (const Ref<PezzoDama>& piece : movers(side)) count += walk(*piece, side, depth);
        return count;
    }

    static long walk(PezzoDama& piece, Giocatore side, int depth) {
        long count = 0;
        for (Casella* target : match().PrendiCaselleInCuiPuoMuoversi(piece)) {
            const Board before = match().scacchiera;
            Casella& from = *match().PrendiCasella(piece);
            Casella* jumped = match().CasellaInMezzo(from, *target);
            if (jumped != nullptr) jumped->Svuota();
            target->pezzoSopra = from.pezzoSopra;
            from.Svuota();
            match().PrendiCaselleInCuiPuoMuoversi(piece);
            count += jumped != nullptr && piece.puoMangiare ? walk(piece, side, depth)
                                                            : finish(piece, side, depth);
            match().scacchiera = before;
        }
        return count;
    }

    /// A man that ends its move on the far rank is crowned.
    static long finish(PezzoDama& piece, Giocatore side, int depth) {
        const bool wasKing = piece.isKing;
        piece.isKing =
            wasKing || match().PrendiCasella(piece)->coordinate.y == (IsRosso(side) ? kLato - 1 : 0);
        const long count = perft(Inverso(side), depth - 1);
        piece.isKing = wasKing;
        return count;
    }
};

TEST_F(CheckersMoves, TheGameTreeFromTheStartGrowsAsInEnglishCheckers) {
    open(Difficolta::Easy);
    EXPECT_EQ(board(),
              "ra1 ra3 ba7 rb2 bb6 bb8 rc1 rc3 bc7 rd2 bd6 bd8 re1 re3 be7 rf2 bf6 bf8 rg1 rg3 bg7 rh2 "
              "bh6 bh8");
    EXPECT_EQ(eligible(), "a3 c3 e3 g3");
    // Captures are forced from the third turn on, and the fifth already holds chains.
    for (const auto& [depth, count] :
         std::vector<std::pair<int, long>>{{1, 7}, {2, 49}, {3, 302}, {4, 1469}, {5, 7361}})
        EXPECT_EQ(perft(Giocatore::ROSSO, depth), count) << depth;
    EXPECT_EQ(perft(Giocatore::BLU, 1), 7);
}

TEST_F(CheckersMoves, EachPieceListsItsSquaresInOrder) {
    struct Case {
        std::string pieces;  // The first one is asked.
        std::string moves;
    };
    open();
    for (const Case& each : std::vector<Case>{
             {"rc3", "d4 b4"},
             {"ra3", "b4"},
             {"bc3", "d2 b2"},
             {"Rc3", "d4 b4 d2 b2"},
             {"Bh8", "g7"},
             {"rc3 bd4 bb4", "e5 a5"},    // Captures only, though b4 and d4 stand beside free squares.
             {"rc3 bd4 be5 bb4", "a5"},   // The square beyond must be free.
             {"rc3 rd4", "b4"},           // Its own pieces are no prey.
             {"rc3 bd2 bb2", "d4 b4"},    // A man never captures backwards,
             {"Rc3 bd2 bb4", "a5 e1"},    // but a king does, in the order NE, NW, SE, SW.
             {"Rd4 bf6", "e5 c5 e3 c3"},  // and only a piece beside it, onto the square just beyond.
             {"rg7 bh8", "f8"},           // No landing off the board.
             {"bb2 ra1", "c1"},
         }) {
        setUp(each.pieces);
        EXPECT_EQ(movesFrom(each.pieces.substr(1, 2)), each.moves) << each.pieces;
    }
}

TEST_F(CheckersMoves, WhenAnyPieceCanCaptureOnlyTheCapturersMayBePickedAndTheyAreMarked) {
    open();
    setUp("ra1 rc3 rg3 bd4 bh8 bb8");
    EXPECT_EQ(eligible(), "c3");
    EXPECT_EQ(marked(), "c3");
    tapOn("g3");
    EXPECT_EQ(litSquares(), 0);
    tapOn("c3");
    EXPECT_EQ(litSquares(), 1);
    play("c3e5");
    EXPECT_EQ(board(), "ra1 bb8 re5 rg3 bh8");
    EXPECT_EQ(marked(), "");
    EXPECT_EQ(scoreOnDisplay(), (std::array{3, 2}));
}

}  // namespace
}  // namespace brenvale::checkers
