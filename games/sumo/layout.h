#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::sumo {

// The ring's measures in world units, about its middle, for red; blue's are opposite. art/ring.svg is drawn
// to them.
inline constexpr Vec2 kField{11.25F, 20};
/// The straw ring, and the end lines where it crosses the wrestlers' path.
inline constexpr float kRingRadius = 4.6F;
inline constexpr float kHalfPlatform = 5.3F;
inline constexpr float kWrestlerRadius = 1.2F;
/// Red's mark; the two start a hand's width apart.
inline constexpr Vec2 kRedMark{0, -1.45F};
inline constexpr Vec2 kButtonPlace{0, -7.75F};
inline constexpr float kButtonRadius = 1.55F;

}  // namespace brenvale::sumo
