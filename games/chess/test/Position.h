#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {

/// The board as the bot pictures it, to try moves on. It knows neither castling nor en passant.
class Position {
public:
    struct Piece {
        PezzoScacchi::TipoPezzo type;
        Giocatore side;
    };
    struct Move {
        Coordinata from;
        Coordinata to;
    };

    explicit Position(const ControllerScacchi& match);

    const std::optional<Piece>& at(Coordinata square) const { return squares_.at(indexOf(square)); }
    std::vector<Move> moves(Giocatore side) const;
    Position after(Move move) const;
    /// What the move takes or promotes, in pawns.
    float gain(Move move) const;
    /// The most that `side` can win by an exchange of up to `depth` captures.
    float bestExchange(Giocatore side, int depth) const;

private:
    static std::size_t indexOf(Coordinata square) {
        return static_cast<std::size_t>(square.x) * kLato + static_cast<std::size_t>(square.y);
    }
    bool reaches(Move move) const;
    bool isClear(Move move) const;
    bool promotes(Move move) const;

    std::array<std::optional<Piece>, kLato * kLato> squares_;
};

}  // namespace brenvale::chess
