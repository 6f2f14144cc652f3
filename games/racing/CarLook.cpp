#include "games/racing/CarLook.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "engine/physics2d/Contact2D.h"
#include "games/racing/ControllerMacchinine.h"

namespace brenvale::racing {
namespace {

/// World units a second of sideways slide at which the tyres leave marks.
constexpr float kSkidSlide = 1.6F;
/// World units a second, for dust on the dirt and puffs from the exhaust.
constexpr float kDustySpeed = 1.2F;
/// Degrees of roll for each world unit a second of slide, the most, and how fast it follows, a second.
constexpr float kRollPerSlide = 4;
constexpr float kMostRoll = 12;
constexpr float kRollRate = 10;
/// Relative speeds of a knock that is heard, and of one at full volume.
constexpr float kQuietestKnock = 1.2F;
constexpr float kLoudestKnock = 7;
constexpr float kDizzyKnock = 4;
constexpr float kWinceSeconds = 0.7F;

}  // namespace

void CarLook::onCreate() {
    car_ = node().get<Macchinina>();
}

void CarLook::onLateFrame() {
    age_ += Time::delta();
    showSlide();
    visor->setSprite(mood());
}

void CarLook::showSlide() {
    const Vec2 velocity = car_->myRigid->velocity();
    const Vec2 right = car_->myTransform->right().xy();
    const float slide = dot(velocity, right);
    const bool moving = car_->myRigid->speed() > kDustySpeed;
    car_->SetScia(std::abs(slide) > kSkidSlide);
    dust->setEmitting(moving && car_->sterrato);
    exhaust->setEmitting(moving && car_->controllerMacchinine->canTap);

    const float goal = clamp(slide * kRollPerSlide, -kMostRoll, kMostRoll);
    roll_ = lerp(roll_, goal, Time::delta() * kRollRate);
    body->setLocalEuler({0, 0, -roll_});
}

void CarLook::onCollisionBegin2D(const Contact2D& contact) {
    const float speed = std::abs(dot(contact.relativeVelocity, contact.normal));
    if (speed < kQuietestKnock) return;
    VelmoTween::Punch(body, 0.88F, 1, 0.2F);
    if (speed > kDizzyKnock) lastKnock_ = age_;
    // Both cars hear a crash between them, and one knock is enough.
    if (contact.body && !IsRosso(car_->giocatore)) return;
    Play(bumps, 1, 0, inverseLerp(0, kLoudestKnock, speed));
}

Sprite CarLook::mood() const {
    const ControllerMacchinine& match = *car_->controllerMacchinine;
    if (match.vinto) {
        const bool won = match.GetPunteggioGiocatore(car_->giocatore) >= match.punteggioPerVincere;
        return won ? faceGlad : faceDizzy;
    }
    if (age_ - lastKnock_ < kWinceSeconds) return faceDizzy;
    return isBlinking(age_, blinkEvery) ? faceBlink : faceKeen;
}

}  // namespace brenvale::racing
