#include "games/swords/Pupil.h"

#include <cmath>

namespace brenvale::swords {
namespace {

/// How far a glum pupil bows its head forward.
constexpr float kBow = 0.22F;
/// Of the body's size: a breath, a glad bounce and a glum sink.
constexpr float kBreath = 0.02F;
constexpr float kBounce = 0.1F;
constexpr float kSink = 0.1F;
/// Radians a second of the breath, the bounce and the fists' pumping.
constexpr float kBreathRate = 2.1F;
constexpr float kBounceRate = 10;
constexpr float kPumpRate = 9;

}  // namespace

void Pupil::show(const Mood& mood) {
    const float breath = kBreath * std::sin(kBreathRate * mood.clock);
    const float bounce = kBounce * mood.joy * std::abs(std::sin(kBounceRate * mood.clock));
    const float size = 1 + breath + bounce - kSink * mood.gloom;
    body->scaled({size, size, 1});
    head->at(kHead + Vec2{0, kBow * mood.gloom});
    const float raised = mood.joy * (0.7F + 0.3F * std::sin(kPumpRate * mood.clock));
    const Vec2 fist = lerp(kFistResting, kFistUp, raised);
    rightFist->at(fist);
    leftFist->at({-fist.x, fist.y});
}

}  // namespace brenvale::swords
