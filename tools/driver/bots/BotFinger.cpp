/*
 * Moves a simulated finger across the bots' screen and reports it to InputQueue in viewport
 * points. The position heads for its target at a limited speed, and a separate aim error, a share
 * of the screen's width, is added only to what is reported. Nothing moves until advance is called,
 * so it has to run each frame.
 */
#include "tools/driver/bots/BotFinger.h"

#include <algorithm>

#include "tools/driver/bots/BotScreen.h"

namespace brenvale {
namespace {

// Screen widths a second; slow enough that a tap never turns into a drag.
constexpr float kDriftSpeed = 0.02F;

Vec2 withinScreen(Vec2 point) {
    return {clamp(point.x, 0.F, BotScreen::size().x - 1), clamp(point.y, 0.F, BotScreen::size().y - 1)};
}

}  // namespace

BotFinger::BotFinger(InputQueue::FingerKey key, Vec2 position, std::uint64_t seed)
    : key_(key), random_(seed), position_(position), target_(position) {}

void BotFinger::moveTo(Vec2 target, float speed) {
    // A target that is not finite leaves the old one in place, though the speed still changes.
    if (target.isFinite()) target_ = withinScreen(target);
    speed_ = std::min(speed, kTopSpeed);
}

void BotFinger::press() {
    if (down_) return;
    down_ = true;
    error_ = drawError();
    nextError_ = drawError();
    InputQueue::fingerDownAtViewport(key_, BotScreen::toViewport(onGlass()));
}

void BotFinger::lift() {
    if (down_) InputQueue::fingerUp(key_);
    down_ = false;
}

bool BotFinger::isNear(Vec2 point) const {
    return distance(position_, withinScreen(point)) <= kAimError * BotScreen::size().x;
}

void BotFinger::advance(float seconds) {
    position_ = moveTowards(position_, target_, speed_ * BotScreen::size().y * seconds);
    if (!down_) return;
    error_ = moveTowards(error_, nextError_, kDriftSpeed * seconds);
    // Two errors lie at most 0.036 widths apart, so drifting to the next takes up to 1.8 seconds.
    if (error_ == nextError_) nextError_ = drawError();
    InputQueue::fingerMoveToViewport(key_, BotScreen::toViewport(onGlass()));
}

Vec2 BotFinger::drawError() {
    return random_.insideUnitCircle() * kAimError;
}

Vec2 BotFinger::onGlass() const {
    return withinScreen(position_ + error_ * BotScreen::size().x);
}

}  // namespace brenvale
