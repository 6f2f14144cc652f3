#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec3.h"

namespace brenvale::basketball {

/// What the camera keeps whole, on the floor.
inline constexpr Vec2 kField{24.3F, 43.2F};
/// From the centre to the walls, along x and z. The backboards are part of the end walls.
inline constexpr Vec2 kHalfCourt{8.6F, 15.8F};
inline constexpr float kBallRadius = 1.4F;
/// A held ball floats at this height.
inline constexpr float kCarryHeight = 2.5F;
/// The middle of red's rim.
inline constexpr Vec3 kRimCentre{0, 5, -13.2F};
inline constexpr float kRimRadius = 2.3F;

inline constexpr Layer kCarryLayer{Layers::kFirstGameLayer};

}  // namespace brenvale::basketball
