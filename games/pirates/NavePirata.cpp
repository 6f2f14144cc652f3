/*
 * Slides a ship's shield towards `posizioneVoluta`, which a finger or the computer sets, and shows
 * the hits. `OnPress`, `OnKeep` and `OnRelease` write that target for a person and `MiraCPU` does
 * for the computer, while `onFrame` does the moving and tilting for both. Targets pass through
 * `Limita`, which keeps them between the two bounds.
 */
#include "games/pirates/NavePirata.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/pirates/ControllerPirati.h"

namespace brenvale::pirates {
namespace {

/// The computer aims this many world units to the right at its weakest, none at its strongest.
constexpr float kErroreCPU = 2;
/// The share of a person's following rate that the computer has at its weakest, and what it gains at its
/// strongest.
constexpr float kLerpCPUMinimo = 0.1F;
// Added to the minimum this makes 0.8 at full strength, so even the strongest computer follows
// more slowly than a person, whose share is 1.
constexpr float kLerpCPUPerForza = 0.7F;
/// The shield's punch at a hit.
constexpr float kScalaColpo = 1.3F;
constexpr float kTempoColpo = 0.15F;
constexpr float kVariazionePitchScudo = 0.05F;
/// Seconds of the hull's flash, out and back.
constexpr float kTempoLampo = 0.1F;
constexpr float kTempoRitorno = 0.15F;

}  // namespace

void NavePirata::onFirstFrame() {
    if (ancora) ancora->setParent(node());
    // Kept before any flash, since `Danno` returns the hull to this colour.
    coloreScafo = scafoNave->color();
}

void NavePirata::SetCPU() {
    CPU = true;
    // Without this a finger on the blue ship would compete with `MiraCPU` for the target.
    touchable->setEnabled(false);
    controller->CalcolaDifficolta();
    difficoltaCPU = controller->difficoltaCalcolata;
}

void NavePirata::OnPress(const Tocco& tocco) {
    // The first finger down on the ship owns the shield until it lifts; later ones are ignored, so
    // two fingers cannot pull it back and forth.
    if (!toccoCheHaPremuto && tocco.isOnGameObject) toccoCheHaPremuto = tocco;
}

void NavePirata::OnKeep(const Tocco& tocco) {
    if (toccoCheHaPremuto == tocco && controller->canTap) posizioneVoluta = Limita(tocco.posizioneWorld.x);
}

void NavePirata::OnRelease(const Tocco& tocco) {
    // While input is closed the claim is dropped and the target left alone, so no stale finger
    // holds the shield when play opens.
    if (!controller->canTap) {
        toccoCheHaPremuto = nullptr;
        return;
    }
    if (toccoCheHaPremuto != tocco) return;
    posizioneVoluta = Limita(tocco.posizioneWorld.x);
    toccoCheHaPremuto = nullptr;
}

void NavePirata::Colpito() {
    VelmoTween::Punch(scudoMesh, kScalaColpo, 1, kTempoColpo);
    Play(suoniScudo, 1, kVariazionePitchScudo);
    // Refreshed at each ball that the shield stops, so both the computer's aim and its speed
    // follow the current difficulty.
    controller->CalcolaDifficolta();
    difficoltaCPU = controller->difficoltaCalcolata;
}

void NavePirata::Danno() {
    // A hit during a running flash starts no second one over it.
    if (VelmoTween::IsTweening(scafoNave->node())) return;
    VelmoTween::Colore(scafoNave, coloreScafoColpito, kTempoLampo)
        ->SetOnComplete(
            [scafo = scafoNave, colore = coloreScafo] { VelmoTween::Colore(scafo, colore, kTempoRitorno); });
}

void NavePirata::onFrame() {
    if (CPU && controller->canTap) MiraCPU();
    const float forza = CPU ? kLerpCPUMinimo + kLerpCPUPerForza * difficoltaCPU : 1;
    const Vec3 qui = scudo->position();
    scudo->setPosition(lerp(qui, Vec3{posizioneVoluta, qui.y, qui.z}, Time::delta() * velocitaLerp * forza));
    // Measured after the move, from the distance still to go, so the tilt fades as the shield
    // arrives. Leftward it is negative, which is why the slerp must be unclamped.
    const float inclinazione =
        clamp(posizioneVoluta - scudo->position().x, -1.F, 1.F) * modificatoreRotazione;
    scudoMesh->setRotation(
        slerpUnclamped(rotazioneMinima->rotation(), rotazioneMassima->rotation(), inclinazione));
}

void NavePirata::MiraCPU() {
    // The ball nearest below the shield, going by the pool's order.
    Ref<Node> scelta;
    const float yScudo = scudo->position().y;
    for (const Ref<Node>& palla : controller->poolPalleCannone->oggettiPool) {
        if (!palla || !palla->isActive()) continue;
        const float y = palla->position().y;
        if (!scelta || (y < yScudo && y > scelta->position().y)) scelta = palla;
    }
    if (scelta) posizioneVoluta = scelta->position().x;
    // At difficulty 0.5 a ball at x = 3 is aimed at as 3 + 2 * 0.5 = 4, and at difficulty 1
    // exactly.
    posizioneVoluta = Limita(posizioneVoluta + kErroreCPU * (1 - difficoltaCPU));
}

// Taking the smaller x here and the larger in `LimiteDestro` lets the two bounds be given in
// either order.
float NavePirata::LimiteSinistro() const {
    return std::min(vincoliMassimoScudo.at(0)->position().x, vincoliMassimoScudo.at(1)->position().x);
}

float NavePirata::LimiteDestro() const {
    return std::max(vincoliMassimoScudo.at(0)->position().x, vincoliMassimoScudo.at(1)->position().x);
}

float NavePirata::Limita(float x) const {
    return clamp(x, LimiteSinistro(), LimiteDestro());
}

}  // namespace brenvale::pirates
