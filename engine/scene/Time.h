#pragma once

#include <cstdint>

namespace brenvale {

/// Seconds in one physics step, for every game.
inline constexpr float kPhysicsStep = 1.0F / 60.0F;

/// The current world's clock, in seconds. "Real" time ignores the time scale, but is driven like the
/// rest: it never reads the machine's clock.
namespace Time {

/// Scaled length of this frame; inside a physics step, kPhysicsStep.
float delta();
/// Unscaled length of this frame; inside a physics step, the real time that one step stands for.
float realDelta();
double now();
double realNow();
/// Frames begun so far.
std::uint64_t frame();
bool inPhysicsStep();

float scale();
/// 0 stops scaled time and physics; takes effect from the next frame.
void setScale(float scale);

}  // namespace Time
}  // namespace brenvale
