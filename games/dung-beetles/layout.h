#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::dung_beetles {

// The measures of the meadow in world units, about its middle, which the pictures are drawn to. It is wider
// than the hedge by enough that on the narrowest screen the scores and the exit button cover hedge, not play.
inline constexpr Vec2 kField{20, 35.5F};
/// To the inside of the hedge that rings the meadow.
inline constexpr Vec2 kHalfMeadow{8.2F, 15.2F};
inline constexpr float kHedgeCorner = 3.2F;
/// Where the ball scores for blue, above, and for red, below.
inline constexpr float kFinishY = 10;
/// Where red's beetle starts and faces; blue's is opposite. Each starts behind the ball as seen from its
/// home.
inline constexpr Vec2 kRedStart{0, 4.2F};
inline constexpr float kBeetleRadius = 0.8F;
/// The ball's collider, unrolled and at full growth.
inline constexpr Vec2 kBallRadius{0.85F, 1.8F};
inline constexpr float kLadybirdRadius = 0.85F;

/// The beetles, which alone meet the guide zones.
inline constexpr Layer kBeetleLayer{Layers::kFirstGameLayer};

/// The beetle's animator parameter, which its rules set and its legs read.
namespace Pose {
inline constexpr const char* kIsWalking = "IsWalking";
}  // namespace Pose

}  // namespace brenvale::dung_beetles
