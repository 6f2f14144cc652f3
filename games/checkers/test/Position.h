#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/checkers/ControllerDama.h"

namespace brenvale::checkers {

/// The board as the bot pictures it, to try moves on.
class Position {
public:
    /// A whole move: the squares that the piece stands on in turn, its start first.
    using Move = std::vector<Coordinata>;

    /// `closingIn` is what each square nearer the other side's pieces is worth, unless behind.
    Position(ControllerDama& match, float closingIn);

    /// Every legal move of `side`: only captures, each chain to its end, when there are any.
    std::vector<Move> moves(Giocatore side) const;
    Position after(const Move& move) const;
    /// Material and shape from `side`'s seat.
    float value(Giocatore side) const;
    /// The best value that `side`, to move, can reach looking `depth` moves ahead.
    float search(Giocatore side, int depth) const;
    int pieces(Giocatore side) const;

private:
    /// 0 empty; 1 a man, 2 a king; positive for red and negative for blue.
    using Cells = std::array<std::int8_t, kLato * kLato>;

    static bool isOn(Coordinata square) {
        return square.x >= 0 && square.x < kLato && square.y >= 0 && square.y < kLato;
    }
    static std::size_t indexOf(Coordinata square) {
        return static_cast<std::size_t>(square.x) * kLato + static_cast<std::size_t>(square.y);
    }
    std::int8_t at(Coordinata square) const { return cells_.at(indexOf(square)); }
    void chains(Move& path, Cells& cells, std::vector<Move>& found) const;

    Cells cells_{};
    float closingIn_ = 0;
};

}  // namespace brenvale::checkers
