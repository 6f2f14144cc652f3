/*
 * Animates the bumper's face from two clocks: one that only grows and drives the blinking, and one
 * that each bounce winds up and every frame runs down.
 */
#include "games/minigolf/BumperLook.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "engine/physics2d/Contact2D.h"

namespace brenvale::minigolf {
namespace {

constexpr float kSquintSeconds = 0.35F;
constexpr float kSquash = 1.18F;
constexpr float kSquashSeconds = 0.25F;

}  // namespace

void BumperLook::onFrame() {
    clock_ += Time::delta();
    // Runs on below zero between bounces; only its sign is read, and a new bounce sets it back to
    // 0.35.
    squint_ -= Time::delta();
    const bool shut = squint_ > 0 || isBlinking(clock_, blinkPeriod);
    eyesOpen->setEnabled(!shut);
    eyesShut->setEnabled(shut);
}

void BumperLook::onCollisionBegin2D(const Contact2D& /*contact*/) {
    squint_ = kSquintSeconds;
    VelmoTween::Punch(body, kSquash, 1, kSquashSeconds);
}

}  // namespace brenvale::minigolf
