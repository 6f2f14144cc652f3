#pragma once

#include "engine/math/Vec3.h"

namespace brenvale::spinning_tops {

// Measures in world units, as (x, z) about the middle of the arena, which is the world's origin. The tops
// play on y = 0, and the pictures are drawn to these sizes.
inline constexpr Vec2 kField{6.2F, 11};
/// A top falls once its middle is past this.
inline constexpr float kArenaRadius = 2;
/// The rim round the arena's floor, which is only seen.
inline constexpr float kRimRadius = 2.3F;
inline constexpr float kTopRadius = 0.34F;
/// Red's top waits here for the start; blue's is opposite.
inline constexpr Vec3 kRedStart{0, 0, -1};

/// Sorting orders of the pictures on the floor and above it.
namespace Depth {
inline constexpr int kFloor = -100;
/// A falling top drops behind the rim.
inline constexpr int kFallen = -50;
inline constexpr int kToys = -60;
inline constexpr int kArena = -40;
inline constexpr int kArenaMarks = -38;
inline constexpr int kTrail = -20;
inline constexpr int kTop = 0;
inline constexpr int kSparks = 40;
}  // namespace Depth

}  // namespace brenvale::spinning_tops
