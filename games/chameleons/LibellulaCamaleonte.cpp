/*
 * Flies the dragonfly, with the stick and the computer both going through OnMuovi. The heading
 * stored there, as a world direction, turns the body and its shadow later in the frame and also
 * gives the computer chameleon its lead. TornaAlCentro belongs inside a swap, while the controller
 * keeps input closed.
 */
#include "games/chameleons/LibellulaCamaleonte.h"

#include "VelmoFramework/Scripts/foundations/Geometria.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "games/chameleons/ControllerCamaleonti.h"

namespace brenvale::chameleons {
namespace {

/// Seconds of the way home at a swap.
constexpr float kTempoRitorno = 0.3F;
/// How quickly the body turns to a new heading, per second.
constexpr float kVelocitaRotazione = 20;

}  // namespace

void LibellulaCamaleonte::onFirstFrame() {
    areaMovimento.Aggiorna();
}

void LibellulaCamaleonte::OnMuovi(Vec2 direzione) {
    const ControllerCamaleonti& partita = *controller;
    if (!partita.canTap) return;
    // The view is turned over while blue is the chameleon, so a stick's screen direction runs backwards.
    if (IsBlu(partita.turnoCamaleonte)) direzione = -direzione;
    const Vec3 passo = Vec3(direzione, 0) * (Time::delta() * velocita);
    posizioneWanted = VelmoFramework::ClampBox(node().position() + passo, areaMovimento);
    node().setPosition(posizioneWanted);
    direzioneMovimento = direzione;
}

void LibellulaCamaleonte::TornaAlCentro() {
    const Ref<Node> corpo = transizione->node();
    // A caught dragonfly is hidden at the mouth, so it jumps home unseen and appears there; one
    // still in sight glides for 0.3 s, as long as the swap waits before it opens input.
    if (corpo->isActive())
        VelmoTween::Muovi(node(), Vec3::zero(), kTempoRitorno);
    else
        node().setPosition(Vec3::zero());
    timerFrequenzaCPU = 0;
    if (!corpo->isActive()) transizione->Appari();
}

void LibellulaCamaleonte::onFrame() {
    const ControllerCamaleonti& partita = *controller;
    if (!partita.CPU || !IsRosso(partita.turnoCamaleonte) || !isAttiva || !partita.canTap) return;
    timerFrequenzaCPU += Time::delta();
    const Vec2 ogni = partita.intervalloFrequenzaCPULibellula;
    if (timerFrequenzaCPU >= lerp(ogni.x, ogni.y, partita.difficoltaCalcolata)) {
        timerFrequenzaCPU = 0;
        direzioneMovimento = Random::insideUnitCircle();
    }
    // Red is the chameleon here, so OnMuovi stores the heading back unchanged; in blue's half it
    // would negate it every frame.
    OnMuovi(direzioneMovimento);
}

void LibellulaCamaleonte::onLateFrame() {
    // A zero heading has no direction to normalise, so the body then keeps its last rotation.
    if (controller->canTap && direzioneMovimento != Vec2::zero()) {
        const Quat verso = Quat::fromTo(Vec3::right(), Vec3(direzioneMovimento.normalized(), 0));
        mesh->setRotation(slerp(mesh->rotation(), verso, Time::delta() * kVelocitaRotazione));
    }
    ombra->setRotation(mesh->rotation());
}

}  // namespace brenvale::chameleons
