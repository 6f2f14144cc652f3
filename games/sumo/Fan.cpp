/*
 * Poses a spectator from its mood alone, with sines of the mood's clock, so no pose depends on the
 * one before.
 */
#include "games/sumo/Fan.h"

#include <cmath>

namespace brenvale::sumo {
namespace {

/// Degrees of the idle fanning, and of the waving after a win.
constexpr float kFanning = 12;
constexpr float kWaving = 55;
constexpr float kBounce = 0.12F;
constexpr float kSink = 0.14F;
constexpr float kHeadTravel = 0.08F;

}  // namespace

void Fan::show(const Mood& mood) {
    const float breath = 0.02F * std::sin(2.3F * mood.clock);
    const float bounce = kBounce * mood.joy * std::abs(std::sin(11 * mood.clock));
    // At full gloom and no joy the body stays near 0.86, give or take the breath of 0.02.
    const float size = 1 + breath + bounce - kSink * mood.gloom;
    body->scaled({size, size, 1});
    head->at(Vec2{0, 0.2F} + mood.toBall.normalized() * kHeadTravel * (1 - mood.gloom));
    // Gloom stills the idle fanning, while joy adds the wider, faster wave on top.
    const float swing = kFanning * std::sin(7 * mood.clock) * (1 - mood.gloom) +
                        mood.joy * kWaving * std::sin(16 * mood.clock);
    hand->turned(swing);
}

}  // namespace brenvale::sumo
