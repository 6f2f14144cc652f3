/*
 * Wakes the cat while a shot plays out and eases its head towards the ball, or back to its
 * sleeping tilt.
 */
#include "games/pool/WatchfulCat.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::pool {
namespace {

constexpr float kStartScale = 1.3F;
constexpr float kSleepingTilt = 14;
constexpr float kTurnRate = 8;

}  // namespace

void WatchfulCat::onFrame() {
    const bool isPlayOn = !match->isAzioneFinita;
    // Must come before isAwake_ is updated, so that the head jumps only on the frame when play
    // starts.
    if (isPlayOn && !isAwake_) VelmoTween::Punch(head->node(), kStartScale);
    isAwake_ = isPlayOn;
    const Vec2 toBall = (match->pallaBianca->position() - node().position()).xy();
    tilt_ =
        lerp(tilt_, isAwake_ ? signedAngle(Vec2::down(), toBall) : kSleepingTilt, kTurnRate * Time::delta());
    head->setSprite(isAwake_ ? awake : asleep).node().turned(tilt_);
}

}  // namespace brenvale::pool
