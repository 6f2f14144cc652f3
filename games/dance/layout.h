#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::dance {

inline constexpr Vec2 kField{12.375F, 22};
/// Seconds at pitch 1. It must agree with the tempo of sound/song.abc.
inline constexpr float kBeat = 60.F / 128;
/// How far the lanes and the pads are from the middle.
inline constexpr float kLaneX = 3.6F;
inline constexpr float kPadY = 7.2F;

}  // namespace brenvale::dance
