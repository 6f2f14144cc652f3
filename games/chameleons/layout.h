#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace brenvale::chameleons {

// The measures of the glade in world units, about its middle, which the pictures are drawn to. The
// chameleon keeps to the lower end of the world; the view turns over when blue plays it.
inline constexpr Vec2 kField{18, 32};
/// Where the chameleon sits on its branch while in play, and where it hides below the edge.
inline constexpr Vec3 kChameleonHome{0, -11.3F, 0};
inline constexpr Vec3 kChameleonHidden{0, -25, 0};
/// The neck, about which the head turns and from which the tongue comes, above the chameleon's middle.
inline constexpr Vec3 kNeck{0, 1.5F, 0};
/// The dragonfly flies within these bounds, which hold the middle of the world it returns to, and keep it
/// clear of the score and the exit button at the sides.
inline constexpr Vec2 kFlightLow{-6.2F, -6};
inline constexpr Vec2 kFlightHigh{6.2F, 2.4F};
/// A flier's stick takes the farthest 40 % of the screen's height, which reaches this far down the world
/// on the tallest screens; the chameleon's fingers answer only below it, so the two never meet.
inline constexpr float kChameleonReachTop = 3.2F;

}  // namespace brenvale::chameleons
