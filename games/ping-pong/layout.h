#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec3.h"

namespace brenvale::ping_pong {

// Measures in world units, as (x, z) about the middle of the net. The table's top is at y = 0, and
// art/table.svg is drawn to its size.
inline constexpr Vec2 kField{21.375F, 38};
inline constexpr Vec2 kHalfTable{6.7F, 11};
/// The finger holds the handle, and the blade's centre is this far ahead of it, in plain sight.
inline constexpr float kBladeReach = 1.5F;

/// What the ball looks out for.
inline constexpr Layer kStruckLayer{Layers::kFirstGameLayer};

/// The ball sorts itself just under the table or over all of these.
namespace Depth {
inline constexpr int kTable = 0;
inline constexpr int kMarks = 2;
inline constexpr int kNet = 5;
inline constexpr int kPaddle = 20;
inline constexpr int kTrail = 70;
inline constexpr int kConfetti = 90;
}  // namespace Depth

}  // namespace brenvale::ping_pong
