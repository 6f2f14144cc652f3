#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace brenvale::diamond_heist {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};
/// The diamond lies in the middle, under the case.
inline constexpr Vec3 kDiamond{0, 0, 0};
/// The glass case's outer size.
inline constexpr Vec2 kCase{3.2F, 3.2F};
/// Where the case slides to when it comes off: past the edge of the widest screen.
inline constexpr float kCaseAwayX = 8.5F;

// Red's hand; blue's is its mirror across the middle.
/// Where the palm waits.
inline constexpr float kHandHomeY = -5.8F;
/// Where the diamond is carried to: in the fingers of the hand at home.
inline constexpr float kCarryY = -4.9F;
/// Where the palm reaches to in a strike, with its fingers over the diamond.
inline constexpr float kHandReachY = -1.1F;
/// Where a strike that fails shows its burst: the foot of the case.
inline constexpr float kImpactY = -1.75F;

}  // namespace brenvale::diamond_heist
