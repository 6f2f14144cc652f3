/*
 * Plays out a tank's state in pictures, reading the tank and never writing to it. Its own clock,
 * the sum of the frame times, paces the blinks and dates the end of the hurt face. The tank's
 * lives must already be lowered when flinch() runs, since that is where it finds out that the tank
 * is wrecked.
 */
#include "games/tanks/TankLook.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"

namespace brenvale::tanks {
namespace {

constexpr float kHurtSeconds = 0.5F;
constexpr float kHitSquash = 0.82F;
constexpr float kHeadPop = 1.45F;
constexpr float kTrackFramesPerUnit = 7;
constexpr float kDustySpeed = 1.5F;
constexpr float kSightFadeRate = 6;  // Per second.
constexpr float kCharSeconds = 0.4F;
constexpr Color kCharred = Color::hex(0x7D7788);

}  // namespace

void TankLook::flinch() {
    hurtUntil_ = clock_ + kHurtSeconds;
    sparks->play();
    VelmoTween::Punch(chassis, kHitSquash);
    VelmoTween::Punch(commander->node(), kHeadPop, 1, kHurtSeconds);
    // The flag keeps a further hit on a dead tank from setting off the blast again.
    if (tank->vita == 0 && !isWrecked_) wreck();
}

void TankLook::onFrame() {
    clock_ += Time::delta();
    commander->setSprite(face());
    rollTracks();
    const float alpha = tank->isShooting && tank->controllerTank->canTap ? 1 : 0;
    const Color color = sight->color();
    sight->setColor(color.withAlpha(moveTowards(color.a, alpha, kSightFadeRate * Time::delta())));
}

Sprite TankLook::face() const {
    // First match wins, so the wreck must come before the victory, or the loser could cheer too.
    if (isWrecked_) return faces.dazed;
    if (tank->controllerTank->vinto) return faces.cheering;
    if (clock_ < hurtUntil_) return faces.hurt;
    if (isBlinking(clock_, blinkEvery)) return faces.blinking;
    return tank->isShooting ? faces.aiming : faces.calm;
}

void TankLook::rollTracks() {
    const float speed = tank->myRigidbody->speed();
    travelled_ += speed * Time::delta();
    // At 7 steps a unit, 1.5 units give 10.5, cut to step 10, which is picture 2 of 4. The list of
    // pictures must not be empty, as its size is the divisor.
    const auto step = static_cast<std::size_t>(travelled_ * kTrackFramesPerUnit);
    tracks->setSprite(trackFrames[step % trackFrames.size()]);
    dust->setEmitting(speed > kDustySpeed);
}

void TankLook::wreck() {
    isWrecked_ = true;
    blast->play();
    Play(blastSound);
    for (const Ref<SpriteRenderer>& part : paintwork) VelmoTween::Colore(part, kCharred, kCharSeconds);
}

}  // namespace brenvale::tanks
