#pragma once

#include "engine/math/Vec3.h"

namespace brenvale::bowling {

// The lane's measures in world units. Its boards lie at y = 0, and the ball starts at z = 0.
/// What the camera keeps whole, one unit in front of it.
inline constexpr Vec2 kField{0.6F, 1.066F};
inline constexpr float kHalfLane = 2.9F;
inline constexpr float kGutterWidth = 1.5F;
inline constexpr float kGutterDepth = 0.45F;
/// From the middle to the far side of a gutter.
inline constexpr float kHalfBay = kHalfLane + kGutterWidth;
inline constexpr float kThrowLine = 4;
inline constexpr float kHeadPin = 20;
/// The boards end here, at the back wall.
inline constexpr float kDeckEnd = 25;
/// Far out of sight, so that the pins have a second to fall before they are judged.
inline constexpr float kEndLine = 38;
/// Where the view starts from.
inline constexpr Vec3 kEye{0, 13, -11};

inline constexpr float kBallRadius = 0.72F;
inline constexpr float kPinSpacing = 1.5F;
inline constexpr float kRowSpacing = 1.25F;
inline constexpr const char* kPinTag = "Birillo";

}  // namespace brenvale::bowling
