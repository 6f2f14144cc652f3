/*
 * A point sets a mood and starts a countdown, which each late frame runs down and turns into the
 * strength of joy or gloom passed to `show`.
 */
#include "app/content/kit/Spectator.h"

namespace brenvale {
namespace {

constexpr float kFadeSeconds = 0.25F;

}  // namespace

void Spectator::reactToPoint(Giocatore scorer) {
    pleased_ = scorer == favourite;
    secondsLeft_ = moodSeconds_;
}

void Spectator::onLateFrame() {
    secondsLeft_ = moveTowards(secondsLeft_, 0, Time::delta());
    // Full until the last 0.25 seconds, then a straight fade: 0.1 seconds left gives 0.4.
    const float strength = clamp01(secondsLeft_ / kFadeSeconds);
    show({.clock = static_cast<float>(Time::now()) + phase,
          .joy = pleased_ ? strength : 0,
          .gloom = pleased_ ? 0 : strength,
          .toBall = node().toLocal(ball->position()).xy()});
}

}  // namespace brenvale
