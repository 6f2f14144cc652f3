#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace brenvale {

/// A square of a board: x runs from left to right, and y from red's back rank to blue's.
struct Coordinata {
    /// A column and a row, from 0.
    int x = 0;
    int y = 0;

    bool operator==(const Coordinata&) const = default;
    Coordinata operator+(Coordinata passo) const { return {x + passo.x, y + passo.y}; }
    /// A square is one world unit wide, and the board's lower left corner is the origin.
    Vec3 Centro() const { return {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, 0}; }
};

/// One square of a board game, and the piece of type `Pezzo` on it, if any. The game's controller owns them
/// all, so a pointer to one holds for the whole match.
template <class Pezzo>
struct Casella {
    Casella() = default;
    Casella(int posX, int posY) : coordinate{posX, posY} {}

    /// Where it is, and the piece on it, if any.
    Coordinata coordinate;
    Ref<Pezzo> pezzoSopra;

    bool IsLibera() const { return !pezzoSopra; }
    bool IsOccupata() const { return !IsLibera(); }
    Vec3 GetPosition() const { return coordinate.Centro(); }
    void Svuota() { pezzoSopra = {}; }
};

}  // namespace brenvale
