/*
 * Picks a toy's picture each frame and makes it react to hits. A collision only sets
 * `flinchLeft_`; `onFrame` counts it down and lets the struck picture win over the blink, and the
 * blink over the calm one.
 */
#include "games/pinball/Toy.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "engine/physics2d/Contact2D.h"

namespace brenvale::pinball {
namespace {

constexpr float kSoftestHit = 1.5F;
constexpr float kSpeedAtFullVolume = 10;
constexpr float kFlinchSeconds = 0.35F;
constexpr float kPunchScale = 1.2F;
constexpr float kPunchSeconds = 0.2F;

}  // namespace

void Toy::onFrame() {
    flinchLeft_ = moveTowards(flinchLeft_, 0, Time::delta());
    clock_ += Time::delta();
    const bool blinks = blinking && isBlinking(clock_, blinkEvery);
    look->setSprite(flinchLeft_ > 0 ? struck : blinks ? blinking : calm_);
}

void Toy::onCollisionBegin2D(const Contact2D& contact) {
    // Only the speed along the normal counts, so a graze is soft: (1, 8) against a normal of (1,
    // 0) gives 1, too little to react.
    const float speed = std::abs(dot(contact.relativeVelocity, contact.normal));
    if (speed < kSoftestHit) return;
    flinchLeft_ = kFlinchSeconds;
    VelmoTween::Punch(look->node(), kPunchScale, 1, kPunchSeconds);
    sparks->node().setPosition(contact.point);
    sparks->play();
    // A hit at speed 4 plays at 0.4, and anything from 10 up at full volume.
    Play(sounds, 1, 0, clamp01(speed / kSpeedAtFullVolume));
}

}  // namespace brenvale::pinball
