/*
 * Throws the ball across the bumper when it enters the trigger, with a sound, a swell and a burst,
 * and makes the bumper vanish some time after AttivaBumper.
 */
#include "games/pinball/BumperPinball.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/pinball/layout.h"

namespace brenvale::pinball {
namespace {

constexpr float kPunchScale = 1.2F;
constexpr float kPunchSeconds = 0.15F;
constexpr float kBurstSize = 0.3F;
constexpr int kBurstOrder = 10;

}  // namespace

void BumperPinball::AttivaBumper() {
    VelmoTween::DelayedCall(
        node(), [this] { TransizioneExtensionMethod::Scompari(node()); }, sogliaTimerVita);
}

void BumperPinball::onTriggerBegin2D(const Contact2D& contact) {
    if (!contact.collider->node().hasTag(kBallTag)) return;
    Play(suonoBumper);
    VelmoTween::Punch(meshBumper, kPunchScale, 1, kPunchSeconds);
    // Replaces the ball's velocity, so the speed at which it came in does not matter. A ball 1
    // unit to the right of the centre, with potenzaBumper at 20, leaves at (-20, 0), to the left.
    pallina->setVelocity((node().position().xy() - pallina->position()) * potenzaBumper);
    VFXManager::Instance()->Esplosione(TipoImpatto::Radiale, node().position(), Vec3::back(), Vec3::up(),
                                       Color::black(), kBurstSize, kBurstOrder);
}

}  // namespace brenvale::pinball
