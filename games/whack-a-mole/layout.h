#pragma once

#include <array>

#include "engine/math/Vec2.h"

namespace brenvale::whack_a_mole {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};

/// The holes, in columns across and rows up the field, and the distance from one to the next.
inline constexpr int kColumns = 3;
inline constexpr int kRows = 4;
inline constexpr int kHoles = kColumns * kRows;
inline constexpr Vec2 kHoleSpacing{2.8F, 3};

/// The middle of hole `index`, counted row by row from red's end, left to right as red sees it. No row lies
/// across the middle of the field, where the score and the exit button sit at the edges.
constexpr Vec2 holeCentre(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {static_cast<float>(column - 1) * kHoleSpacing.x,
            (static_cast<float>(row) - static_cast<float>(kRows - 1) / 2) * kHoleSpacing.y};
}

/// World units from a hole's middle within which a tap hits it: under half the spacing, so that no point is
/// in reach of two holes.
inline constexpr float kHoleReach = 1.35F;
static_assert(kHoleReach < kHoleSpacing.x / 2 && kHoleReach < kHoleSpacing.y / 2);

/// How much larger than their pictures the holes and moles are drawn.
inline constexpr float kHoleScale = 1.15F;
/// How far the middle of a raised mole's face stands from its hole's middle, towards the top of the mole.
inline constexpr float kFaceRise = 0.8F;

}  // namespace brenvale::whack_a_mole
