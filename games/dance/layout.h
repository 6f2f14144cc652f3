#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::dance {

/// In world units, like every measure here.
inline constexpr Vec2 kField{12.375F, 22};
/// Seconds at pitch 1. It must agree with the tempo of sound/song.abc.
inline constexpr float kBeat = 60.F / 128;
/// How far the lanes and the pads are from the middle.
inline constexpr float kLaneX = 3.6F;
inline constexpr float kPadY = 7.2F;

/// The dancer's animator parameters, which the rules set and the dancer's transitions read.
namespace Pose {
/// A flag: the dancer rests between songs, and goes back to rest after a flinch.
inline constexpr const char* kIsIdle = "IsIdle";
/// Triggers: start dancing, go to rest, and flinch from a tomato.
inline constexpr const char* kBalla = "Balla";
inline constexpr const char* kSetIdle = "SetIdle";
inline constexpr const char* kPrendiVerdura = "PrendiVerdura";
}  // namespace Pose

}  // namespace brenvale::dance
