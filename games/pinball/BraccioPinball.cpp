/*
 * Raises and lowers a flipper by switching the speed of its hinge motor. `alzato` lets a call act
 * only on a change, so a caller may repeat it every step without replaying the sound or the shake.
 */
#include "games/pinball/BraccioPinball.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/render/Camera.h"

namespace brenvale::pinball {
namespace {

constexpr float kPitchSpread = 0.1F;
constexpr float kVolume = 0.5F;
constexpr float kShakeSeconds = 0.1F;
constexpr float kShakeSize = 0.1F;
constexpr Vec3 kCameraRest{0, 0, -10};

}  // namespace

void BraccioPinball::AlzaBraccio() {
    if (alzato) return;
    alzato = true;
    vincolo->setMotorSpeed(potenzaSalita);
    Play(suono, 1, kPitchSpread, kVolume);
    // The fixed rest position keeps a shake that begins during another from taking the displaced
    // camera as its home.
    VelmoTween::Shake(Camera::main()->node(), kShakeSeconds, kShakeSize, kCameraRest);
}

void BraccioPinball::AbbassaBraccio() {
    if (!alzato) return;
    alzato = false;
    vincolo->setMotorSpeed(potenzaDiscesa);
}

}  // namespace brenvale::pinball
