#pragma once

#include <array>

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::pool {

// The table's measures in world units, about its middle. art/table.svg is drawn to them.
inline constexpr Vec2 kHalfTable{8, 16};
inline constexpr float kBallRadius = 0.85F;
inline constexpr std::array<Vec2, 6> kPockets{
    {{8.2F, 16.2F}, {-8.2F, 16.2F}, {8.2F, -16.2F}, {-8.2F, -16.2F}, {8.75F, 0}, {-8.75F, 0}}};

inline constexpr Layer kBallLayer{Layers::kFirstGameLayer};
/// What the aiming line meets: the cushions and the balls, each grown by a ball's radius, so that the line
/// ends where the cue ball's centre will be when it strikes.
inline constexpr Layer kAimLayer{Layers::kFirstGameLayer + 1};

}  // namespace brenvale::pool
