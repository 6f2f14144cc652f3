#include "engine/scene/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace brenvale {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kJitter = 0.0015;     // Seconds by which a display's frames wander around a step.
constexpr double kLongestFrame = 0.1;  // After a stall the game loses time instead of racing.
constexpr float kFastestScale = 100;

/// At 60 or 30 frames a second every frame should hold the same number of steps, or motion stutters.
double snapped(double seconds) {
    const double steps = std::round(seconds / kStep);
    return steps >= 1 && std::abs(seconds - steps * kStep) <= kJitter ? steps * kStep : seconds;
}

Clock& worldClock() {
    return world().clock();
}

}  // namespace

int Clock::beginFrame(double seconds) {
    const double real = seconds > 0 ? snapped(std::min(seconds, kLongestFrame)) : 0;
    const double scaled = real * scale;
    ++frame;
    realNow += real;
    now += scaled;
    realDelta = static_cast<float>(real);
    delta = static_cast<float>(scaled);

    stepsOwed += scaled / kStep;
    const double due = std::floor(stepsOwed + 1e-6);
    stepsOwed -= due;
    return static_cast<int>(due);
}

float Time::delta() {
    return inPhysicsStep() ? kPhysicsStep : worldClock().delta;
}

float Time::realDelta() {
    return inPhysicsStep() && scale() > 0 ? kPhysicsStep / scale() : worldClock().realDelta;
}

double Time::now() {
    return worldClock().now;
}
double Time::realNow() {
    return worldClock().realNow;
}
std::uint64_t Time::frame() {
    return worldClock().frame;
}
bool Time::inPhysicsStep() {
    return worldClock().inPhysicsStep;
}
float Time::scale() {
    return worldClock().scale;
}
void Time::setScale(float scale) {
    worldClock().scale = scale > 0 ? std::min(scale, kFastestScale) : 0;
}

}  // namespace brenvale
