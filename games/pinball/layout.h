#pragma once

#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::pinball {

// The table's measures in world units, about its middle. Places are those of its lower right quarter, which
// the others mirror. The pictures are drawn to them.
inline constexpr Vec2 kField{12.375F, 22};
inline constexpr float kHalfWidth = 4.9F;
inline constexpr float kBallRadius = 0.36F;
inline constexpr float kGoalLine = 10;
/// The ramp runs from the side wall down to just above the flipper's heel.
inline constexpr Vec2 kRampTop{kHalfWidth, -5.3F};
inline constexpr Vec2 kRampFoot{2.5F, -6.93F};
inline constexpr Vec2 kPivot{2.6F, -7.3F};
/// From the pivot to the centre of the round tip. Any shorter and a serve falls between the flippers.
inline constexpr float kFlipperLength = 1.85F;
inline constexpr float kHeelRadius = 0.36F;
inline constexpr float kTipRadius = 0.18F;
/// Degrees below the level at rest, and above it when raised.
inline constexpr float kFlipperTilt = 27;
/// The rules double it. Gentler than the default, so that a person has about a second to see the ball fall.
inline constexpr Vec2 kGravity{0, -6};

/// The ball, which a bumper kicks away.
inline constexpr const char* kBallTag = Tags::kPorta;

}  // namespace brenvale::pinball
