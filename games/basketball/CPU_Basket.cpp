/*
 * Plays Blue's side through a virtual touch. Each frame it either drags the ball with the touch it
 * holds or counts down to a grab. A grab starts a tween of its own node, the touch follows that
 * node, and the end of the tween throws.
 */
#include "games/basketball/CPU_Basket.h"

#include <utility>

#include "VelmoFramework/Scripts/input/Draggable.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"

namespace brenvale::basketball {
namespace {

constexpr float kCarrySeconds = 1;
constexpr float kSpotSpread = 5;
constexpr float kThrowSpeed = 27;
// The errors at strength 0.
constexpr float kAimError = 6;
constexpr float kSpeedError = 8;

}  // namespace

void CPU_Basket::onFrame() {
    if (tocco) {
        tocco->SetPosizioneVirtuale(myTrans->position(), /*usaPosizioneWorld=*/true);
    } else if (PuoPrenderePalla()) {
        timerCanPrenderePalla += Time::delta();
        if (timerCanPrenderePalla >= velocitaConCuiPrendePalla) PrendiPalla();
    } else {
        // The wait has to be unbroken: if the ball leaves after 0.3 seconds, the next count starts
        // from zero.
        timerCanPrenderePalla = 0;
    }
}

bool CPU_Basket::PuoPrenderePalla() const {
    using enum ControllerBasket::PossessoPalla;
    const ControllerBasket::PossessoPalla possesso = controller->possessoPalla;
    // A throw that drops short is still Blue's, so Blue may grab it again.
    return controller->pallaRigid->isDynamic() && controller->PallaInCampoNord() &&
           (possesso == Nessuno || (possesso == Blu && !pallaPresa));
}

void CPU_Basket::PrendiPalla() {
    const Vec3 palla = controller->pallaTrans->position();
    myTrans->setPosition(palla);
    controller->draggablePalla->DistruggiTuttiVincoli();
    touchablePalla->CancellaTuttiTocchi();
    pallaPresa = true;
    timerCanPrenderePalla = 0;
    tocco = touchablePalla->CreaToccoVirtuale(palla, /*usaPosizioneWorld=*/true);
    const Vec3 postazione = posizioneIniziale + Vec3::right() * Random::range(-kSpotSpread, kSpotSpread);
    VelmoTween::Muovi(myTrans, postazione, kCarrySeconds)->SetOnComplete(this, &CPU_Basket::LanciaPalla);
}

void CPU_Basket::LanciaPalla() {
    // The member is emptied before the touch is destroyed, so the next frame no longer drags the
    // ball.
    touchablePalla->DistruggiTocco(std::exchange(tocco, {}));
    pallaPresa = false;
    const float errore = controller->difficoltaCalcolataInversa;
    const Vec3 mira =
        canestroRosso->position() + Vec3::right() * (Random::range(-kAimError, kAimError) * errore);
    // With an error factor of 0.5 the aim strays up to 3 units sideways and the speed runs from 23
    // to 31.
    const float velocita = kThrowSpeed + Random::range(-kSpeedError, kSpeedError) * errore;
    controller->pallaRigid->setVelocity((mira - myTrans->position()).normalized() * velocita +
                                        Vec3::up() * controller->potenzaLancioAlto);
}

}  // namespace brenvale::basketball
