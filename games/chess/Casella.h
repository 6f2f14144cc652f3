#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace brenvale::chess {

class PezzoScacchi;

/// Squares along a side of the board.
inline constexpr int kLato = 8;

/// x runs from left to right, and y from red's back rank to blue's.
struct Coordinata {
    /// A column and a row, from 0.
    int x = 0;
    int y = 0;

    bool operator==(const Coordinata&) const = default;
    Coordinata operator+(Coordinata passo) const { return {x + passo.x, y + passo.y}; }
    /// A square is one world unit wide, and the board's lower left corner is the origin.
    Vec3 Centro() const { return {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, 0}; }
};

/// One square. The controller owns them all, so a pointer to one holds for the whole match.
struct Casella {
    Casella() = default;
    Casella(int posX, int posY) : coordinate{posX, posY} {}

    /// Where it is, and the piece on it, if any.
    Coordinata coordinate;
    Ref<PezzoScacchi> pezzoSopra;

    /// Marks: building a move list sets them, and the end of a move clears them.
    bool enPassant = false;
    bool arrocco = false;
    Ref<PezzoScacchi> torreArrocco;
    Casella* casellaDoveLaTorreDeveAndareDopoArrocco = nullptr;

    bool IsLibera() const { return !pezzoSopra; }
};

using Caselle = std::vector<Casella*>;

}  // namespace brenvale::chess
