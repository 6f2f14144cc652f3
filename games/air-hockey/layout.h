#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::air_hockey {

// The table's measures in world units, about its middle. art/table.svg is drawn to them.
inline constexpr Vec2 kField{12.375F, 22};
inline constexpr Vec2 kHalfTable{4.9F, 9.7F};
inline constexpr float kCornerRadius = 1.9F;
inline constexpr float kHalfGoal = 2.4F;
inline constexpr float kPaddleRadius = 0.85F;
/// More than half the paddle's, or a puck on the centre line would be out of reach.
inline constexpr float kPuckRadius = 0.5F;

/// The puck scores in a goal tagged so.
inline constexpr const char* kGoalTag = Tags::kPorta;
/// The puck gives off sparks where it strikes a paddle tagged so.
inline constexpr const char* kPaddleTag = Tags::kPlayer;

/// Blue's touch area lies over red's, so it needs a layer of its own to be seen.
inline constexpr Layer kBlueTouchLayer{Layers::kFirstGameLayer};

}  // namespace brenvale::air_hockey
