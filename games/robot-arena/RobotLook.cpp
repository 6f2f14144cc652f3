/*
 * Draws and sounds a robot by polling its state in the late frame, so Robot needs no link back to
 * it. A change of life is found by comparing vita with the value last shown. The clock age_ times
 * both the wince and the blinking, while bumps come in through the collision callback.
 */
#include "games/robot-arena/RobotLook.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "engine/physics2d/Contact2D.h"
#include "games/robot-arena/Content.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kTurnRate = 900;  // Degrees a second.
constexpr float kLean = 0.1F;
constexpr float kDustyPace = 0.4F;
constexpr float kSmokingLife = 0.35F;
constexpr float kWinceSeconds = 0.4F;
constexpr float kBlinkEvery = 2.7F;
constexpr float kQuietestBump = 1.5F;  // Relative speeds.
constexpr float kLoudestBump = 7;

}  // namespace

// Takes the present vita and bar size as full, so both need their starting values, and charge must
// be assigned, before this runs.
void RobotLook::onCreate() {
    robot_ = node().get<Robot>();
    fullLife_ = shownLife_ = robot_->vita;
    fullCharge_ = charge->size();
}

void RobotLook::onLateFrame() {
    age_ += Time::delta();
    showMotion();
    if (robot_->vita != shownLife_) showLife();
    face->setSprite(expression());
    stars->setActive(robot_->timerCanTap > 0);
}

void RobotLook::onCollisionBegin2D(const Contact2D& contact) {
    // Only the speed along the normal counts, so scraping along a wall makes no noise. A speed of
    // 3.5 plays at half volume, and one below 1.5 is dropped.
    const float speed = std::abs(dot(contact.relativeVelocity, contact.normal));
    const float volume = inverseLerp(0, kLoudestBump, speed);
    if (speed < kQuietestBump) return;
    VelmoTween::Punch(chassis, 0.85F, 1, 0.18F);
    if (!contact.body) {
        Play(sound::thud, 1, 0, volume);
    } else if (IsRosso(robot_->giocatore)) {  // Both robots hear of it, and one clang is enough.
        Play(sound::ram, 1, 0, volume);
    }
}

void RobotLook::showMotion() const {
    // At speed 4.5 of a top speed of 9 the pace is 0.5: dust flies, and the motor runs at half
    // volume and pitch 1.
    const Vec2 pace = clampLength(robot_->myRigid->velocity() / robot_->velocitaMassima, 1);
    chassis->setRotation(
        rotateTowards(chassis->rotation(), robot_->direzione->rotation(), kTurnRate * Time::delta()));
    head->setLocalPosition(pace * kLean);
    dust->setEmitting(pace.length() > kDustyPace);
    motor->setVolume(pace.length()).setPitch(lerp(0.7F, 1.3F, pace.length()));
}

void RobotLook::showLife() {
    // Compared before shownLife_ is updated, so the wreck plays on the hit that takes life from
    // above 0 to 0 or below, and not on later ones.
    if (shownLife_ > 0 && robot_->vita <= 0) {
        wreckage->play();
        Play(sound::wreck);
    }
    shownLife_ = robot_->vita;
    lastHit_ = age_;
    // The last hit can take vita below 0, hence the clamp. At 30 of 100 points the bar keeps 0.3
    // of its width, and smoke starts.
    const float life = clamp01(static_cast<float>(shownLife_) / static_cast<float>(fullLife_));
    charge->setSize(fullCharge_.withX(fullCharge_.x * life)).setEnabled(life > 0);
    if (life < kSmokingLife) smoke->play();
}

Sprite RobotLook::expression() const {
    // The first match wins, so a robot that is out never looks glad, and the wince covers the
    // start of a stun.
    if (robot_->vita <= 0) return art::faceOut;
    if (robot_->controller->vinto) return art::faceGlad;
    if (age_ - lastHit_ < kWinceSeconds) return art::faceHurt;
    if (robot_->timerCanTap > 0) return art::faceDizzy;
    return isBlinking(age_, kBlinkEvery) ? art::faceBlink : art::faceKeen;
}

}  // namespace brenvale::robot_arena
