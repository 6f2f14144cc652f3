/*
 * Finds moves and values exchanges on a copy of the board, so that the bot can look ahead without
 * touching the match. moves() puts pairs of squares to reaches(), after() returns a changed copy,
 * and bestExchange() recurses through both with the sides alternating. A king may be left under
 * attack here; taking it is simply the most valuable capture.
 */
#include "games/chess/test/Position.h"

#include <algorithm>
#include <cstdlib>

namespace brenvale::chess {
namespace {

using enum PezzoScacchi::TipoPezzo;

constexpr float kKingsWorth = 100;

float worth(PezzoScacchi::TipoPezzo type) {
    // The values stand in the order of the enum: pawn, rook, knight, bishop, queen, king.
    return std::array<float, 6>{1, 5, 3, 3, 9, kKingsWorth}.at(static_cast<std::size_t>(type));
}

Coordinata squareNumber(int index) {
    // Undoes indexOf: 12 becomes {1, 4}, which is b5.
    return {index / kLato, index % kLato};
}

}  // namespace

Position::Position(const ControllerScacchi& match) {
    for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
        for (const Ref<PezzoScacchi> piece : match.PrendiPezziViviGiocatore(side))
            squares_.at(indexOf(piece->casella->coordinate)) = Piece{piece->tipoPezzo, side};
    }
}

std::vector<Position::Move> Position::moves(Giocatore side) const {
    const auto isOwn = [&](Coordinata square) { return at(square) && at(square)->side == side; };
    std::vector<Move> found;
    for (int from = 0; from < kLato * kLato; ++from) {
        if (!isOwn(squareNumber(from))) continue;
        for (int to = 0; to < kLato * kLato; ++to) {
            const Move move{squareNumber(from), squareNumber(to)};
            if (!isOwn(move.to) && reaches(move)) found.push_back(move);
        }
    }
    return found;
}

bool Position::reaches(Move move) const {
    // The starting square must be occupied; moves() makes sure of that and also rules out targets
    // held by the same side.
    const Piece piece = *at(move.from);
    const int across = std::abs(move.to.x - move.from.x);
    // Positive means towards the opponent, for either colour.
    const int ahead = (move.to.y - move.from.y) * (IsRosso(piece.side) ? 1 : -1);
    const int along = std::abs(ahead);
    const int pawnStride = move.from.y == (IsRosso(piece.side) ? 1 : kLato - 2) ? 2 : 1;
    switch (piece.type) {
        case Pedone:
            if (at(move.to)) return across == 1 && ahead == 1;
            return across == 0 && ahead > 0 && ahead <= pawnStride && isClear(move);
        case Torre: return across * along == 0 && isClear(move);
        // Only one step by two gives a product of 2.
        case Cavallo: return across * along == 2;
        case Alfiere: return across == along && isClear(move);
        case Regina: return (across * along == 0 || across == along) && isClear(move);
        case Re: return across <= 1 && along <= 1;
    }
    return false;
}

bool Position::isClear(Move move) const {
    const Coordinata step{std::clamp(move.to.x - move.from.x, -1, 1),
                          std::clamp(move.to.y - move.from.y, -1, 1)};
    // Looks only at the squares between the two ends. The move must be straight or diagonal, or
    // the walk would miss its target, so reaches() tests the shape first.
    for (Coordinata square = move.from + step; square != move.to; square = square + step) {
        if (at(square)) return false;
    }
    return true;
}

bool Position::promotes(Move move) const {
    return at(move.from)->type == Pedone && (move.to.y == 0 || move.to.y == kLato - 1);
}

Position Position::after(Move move) const {
    Position next = *this;
    next.squares_.at(indexOf(move.to)) = promotes(move) ? Piece{Regina, at(move.from)->side} : at(move.from);
    next.squares_.at(indexOf(move.from)).reset();
    return next;
}

float Position::gain(Move move) const {
    // A pawn that takes a rook on the last rank gains 5 + 9 - 1 = 13.
    return (at(move.to) ? worth(at(move.to)->type) : 0) +
           (promotes(move) ? worth(Regina) - worth(Pedone) : 0);
}

float Position::bestExchange(Giocatore side, int depth) const {
    // Starting from 0 lets a side decline a bad exchange: a rook taking a guarded pawn nets 1 - 5
    // = -4 and is ignored.
    float best = 0;
    if (depth == 0) return best;
    for (const Move move : moves(side)) {
        const float won = gain(move);
        if (won >= kKingsWorth) return won;
        // The reply is worth at least 0, so a move that wins no more than the best so far needs no
        // search.
        if (won > best) best = std::max(best, won - after(move).bestExchange(Inverso(side), depth - 1));
    }
    return best;
}

}  // namespace brenvale::chess
