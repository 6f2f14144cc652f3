#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::penalties {

// The pitch as red sees it, in world units about the middle of the view: the spot below, the goal above,
// its line at y = kGoalLine. The pictures in art/ are drawn to these measures.
inline constexpr Vec2 kField{22.5F, 40};

inline constexpr Vec2 kSpot{0, -14};
inline constexpr float kGoalLine = 6;
inline constexpr float kHalfGoal = 8;
inline constexpr float kCrossbar = 12.5F;

/// Where the shots end. The side targets are where the keeper's side places are, the wide ones well past
/// the posts.
inline constexpr Vec2 kCentreTarget{0, 10.6F};
inline constexpr Vec2 kSideTarget{5.3F, 9.2F};
inline constexpr Vec2 kWideTarget{10, 9.6F};

/// The keeper's middle place, and how far its side places lie from it.
inline constexpr Vec2 kKeeperHome{0, 8.6F};
inline constexpr float kKeeperStep = kSideTarget.x;
/// The keeper's body, which the ball meets.
inline constexpr Vec2 kKeeperBox{3.2F, 4.4F};

inline constexpr float kBallRadius = 0.9F;

/// Red's shots are taken below this line and the goal kept above it; for blue the view rolls over.
inline constexpr float kHalfway = 0;

}  // namespace brenvale::penalties
