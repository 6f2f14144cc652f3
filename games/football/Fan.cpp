#include "games/football/Fan.h"

#include <algorithm>
#include <cmath>

namespace brenvale::football {
namespace {

/// Degrees either way that a head turns after the ball, and the share a second by which it does.
constexpr float kWidestGaze = 65;
constexpr float kGazeRate = 6;
constexpr float kWaveRate = 11;  // Radians a second.
constexpr float kSlump = 0.12F;
constexpr Vec3 kScarfHeld{0, 0.5F};

}  // namespace

void Fan::show(const Mood& mood) {
    const auto [clock, joy, gloom, toBall] = mood;
    const float towards = std::atan2(-toBall.x, toBall.y) * kRadToDeg;
    const float wanted = gloom > 0 ? 0 : std::clamp(towards, -kWidestGaze, kWidestGaze);
    gaze_ = lerp(gaze_, wanted, std::min(1.F, kGazeRate * Time::delta()));
    head->turned(gaze_).scaled(1 - kSlump * gloom);

    // Breathing; the crowd hops and slumps the whole fan.
    const float breath = 0.02F * std::sin(2.3F * clock);
    body->scaled({1 + breath, 1 - breath, 1});
    // The scarf is only touched while it waves, and once more to put it down.
    if (joy == 0 && !waving_) return;
    waving_ = joy > 0;
    scarf->at(scarfRest_ + kScarfHeld * (joy * (0.6F + 0.4F * std::sin(2 * kWaveRate * clock))))
        .turned(18 * joy * std::sin(kWaveRate * clock));
}

}  // namespace brenvale::football
