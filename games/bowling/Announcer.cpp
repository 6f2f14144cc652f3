/*
 * Watches the match frame by frame and calls a throw once the ball is past the end line with no
 * pin standing. The arrows follow the ball's x in the same pass, while celebrate runs as a routine
 * beside it, so the banner's timing holds up neither the frame nor the rules.
 */
#include "games/bowling/Announcer.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/physics3d/Body3D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldText.h"
#include "games/bowling/ControllerBowling.h"

namespace brenvale::bowling {
namespace {

constexpr float kPopTime = 0.2F;
constexpr float kShowTime = 0.8F;

}  // namespace

void Announcer::onFrame() {
    const Vec3 ball = match->pallaRigid->position();
    arrows->setActive(match->canTap && !match->pallaLanciata && !match->GiocaCPU(match->turno));
    arrows->setPosition(arrows->position().withX(ball.x));

    if (!match->pallaLanciata) hasCalled_ = false;
    // Not before the end line: until then a leaning pin may still right itself.
    if (hasCalled_ || ball.z <= match->lineaFineLancio->position().z || !match->BirilliInPiedi().empty())
        return;
    // Set before the routine starts: the ball stays past the line for many frames, and each would
    // start another celebration.
    hasCalled_ = true;
    startRoutine(celebrate(match->tiro == 0));
}

Routine Announcer::celebrate(bool isStrike) {
    Play(isStrike ? strike : spare);
    confetti->emit(isStrike ? 70 : 25);
    call->setText(isStrike ? "STRIKE!" : "SPARE!");
    banner->scaled(0).setActive(true);
    VelmoTween::Scala(banner, 1, kPopTime)->SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
    // The wait runs along with the growth, so the banner stands at full size for about 0.8 - 0.2 =
    // 0.6 seconds.
    co_await seconds(kShowTime);
    VelmoTween::Scala(banner, 0, kPopTime)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::BackIn)
        .SetOnComplete(banner, &Node::setActive, false);
}

}  // namespace brenvale::bowling
