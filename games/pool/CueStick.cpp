/*
 * Draws the cue and its shadow from the controller's state, which it reads but does not change.
 * Between shots each late frame chooses a heading and a gap to the ball, for a person's pull, the
 * computer's aim or idle waiting. Once a shot is off, the gap closes fast and the cue fades. Both
 * paths end in show, which puts heading, gap and opacity on the sprites.
 */
#include "games/pool/CueStick.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "games/pool/layout.h"

namespace brenvale::pool {
namespace {

constexpr float kRestGap = kBallRadius + 0.35F;
constexpr float kLongestDraw = 4.5F;
constexpr float kFollowThrough = -0.6F;
constexpr float kThrustSpeed = 90;
constexpr float kHoldSeconds = 0.25F;
constexpr float kFadeRate = 5;
constexpr float kSwingRate = 10;
constexpr float kFeatherGap = 0.35F;
constexpr float kFeatherRate = 4;
constexpr float kSoftestVolume = 0.35F;
constexpr float kShadowOpacity = 0.2F;
constexpr Vec2 kShadowOffset{0.3F, -0.55F};

float headingOf(Vec2 direction) {
    return signedAngle(Vec2::up(), direction);
}

}  // namespace

void CueStick::strike(Vec2 pull) {
    // Taken from the shot itself, because the computer's random error can turn it away from the
    // line shown before.
    heading_ = headingOf(pull);
    Play(strikes, 1, 0, lerp(kSoftestVolume, 1, pull.length() / match->potenzaMassima));
}

void CueStick::onLateFrame() {
    const bool isReady = match->canTap && match->isAzioneFinita;
    // Restarts whenever readiness changes, so it times the computer's draw before a shot and the
    // hold after it.
    clock_ = isReady == wasReady_ ? clock_ + Time::delta() : 0;
    wasReady_ = isReady;
    if (isReady) {
        address();
    } else {
        gap_ = moveTowards(gap_, kFollowThrough, kThrustSpeed * Time::delta());
    }
    // After a shot the cue stays for 0.25 s and then fades in 0.2 s; when ready it starts to
    // appear at once.
    if (isReady || clock_ > kHoldSeconds)
        opacity_ = moveTowards(opacity_, isReady ? 1 : 0, kFadeRate * Time::delta());
    show();
}

void CueStick::address() {
    // Must come first, as the headings below are measured from this position.
    node().setPosition(match->pallaBianca->position());
    stick->setSprite(IsRosso(match->turno) ? redCue : blueCue);
    if (match->isCaricando) {
        followPull();
    } else if (match->GiocaCPU(match->turno)) {
        lineUpForComputer();
    } else {
        wait();
    }
}

void CueStick::followPull() {
    // Point 0 is the ball and point 1 the finger, so this points along the shot.
    const Vec2 pull = (match->freccia->point(0) - match->freccia->point(1)).xy();
    heading_ = headingOf(pull);
    gap_ = kRestGap + kLongestDraw * clamp01(pull.length() / match->potenzaMassima);
}

void CueStick::lineUpForComputer() {
    const Ref<Node> target = match->TrovaPallaCPU();
    if (!target) return;
    const float draw = smoothStep(0, kLongestDraw * match->difficoltaCalcolata, clock_);
    swingTo((target->position() - node().position()).xy(), kRestGap + draw);
}

void CueStick::wait() {
    // Faces the world's origin while the gap sways between 0 and 0.7 beyond rest.
    swingTo(-node().position().xy(), kRestGap + kFeatherGap * (1 - std::cos(clock_ * kFeatherRate)));
}

void CueStick::swingTo(Vec2 direction, float gap) {
    // An invisible cue takes its new heading at once; a visible one swings round.
    heading_ = lerpAngle(heading_, headingOf(direction), opacity_ == 0 ? 1 : kSwingRate * Time::delta());
    gap_ = gap;
}

void CueStick::show() {
    node().turned(heading_);
    stick->setColor(stick->color().withAlpha(opacity_)).node().at({0, -gap_});
    shadow->setColor(shadow->color().withAlpha(opacity_ * kShadowOpacity));
    // The offset is added in world space after the stick has moved, so the shadow falls the same
    // way whatever the heading.
    shadow->node().setPosition(stick->node().position() + Vec3(kShadowOffset));
    stick->setEnabled(opacity_ > 0);
    shadow->setEnabled(opacity_ > 0);
}

}  // namespace brenvale::pool
