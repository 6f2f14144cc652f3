#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::minigolf {

// The course's measures in world units, about its middle. The pictures in art/ are drawn to them.

/// What the camera keeps whole.
inline constexpr Vec2 kField{18, 32};
/// The inner faces of the course's rails.
inline constexpr Vec2 kHalfCourse{7, 13.5F};
inline constexpr float kCourseCorner = 2;
/// Red's tee. Blue's is the same seen from the other end, and the hole stands on the tee of the side that
/// is not shooting.
inline constexpr Vec2 kRedTee{0, -11};
inline constexpr float kBallRadius = 0.45F;
/// The hole's mouth, as drawn.
inline constexpr float kHoleRadius = 0.95F;
/// The hole's trigger: a ball drops once its centre is within the mouth less a little of its own size.
inline constexpr float kHoleReach = 0.55F;
/// A shot is no longer than this many units of pull, which the ring round the tee shows.
inline constexpr float kLongestPull = 5;

/// The ball and what it bounces off.
inline constexpr Layer kBallLayer{Layers::kFirstGameLayer};
/// The rails and the obstacles, which a ray looks for to follow a shot.
inline constexpr Layer kCourseLayer{Layers::kFirstGameLayer + 2};
/// The area that takes the ball, apart from the one that follows the finger so that both see a press.
inline constexpr Layer kBallTouchLayer{Layers::kFirstGameLayer + 1};

}  // namespace brenvale::minigolf
