#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::sample_game {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};
/// Where red's pad sits; blue's is opposite.
inline constexpr Vec2 kPad{0, -5};
inline constexpr float kLampRadius = 1.3F;

}  // namespace brenvale::sample_game
