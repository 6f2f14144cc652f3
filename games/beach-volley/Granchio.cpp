/*
 * Moves a crab in two stages: Muovi, driven by a finger or by the controller, shifts a wanted
 * position inside the crab's box, and onFrame draws the node towards it. The same lean goes on to
 * the controller, where it may bend the crab's last shot. While canTap is false both stages stand
 * still, though the claws go on turning.
 */
#include "games/beach-volley/Granchio.h"

#include <algorithm>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/beach-volley/ControllerCrabbyVolley.h"

namespace brenvale::beach_volley {
namespace {

/// Seconds after the first frame before the crab reads its area, once the tree has settled.
constexpr float kAttesaBox = 0.1F;
/// The run clip's pace at the least and the added pace at full deflection.
constexpr float kPassoMinimo = 0.3F;
constexpr float kPassoPieno = 0.7F;
/// World units that the body leans sideways at full deflection, and how quickly, a share a second.
constexpr float kPiega = 0.3F;
constexpr float kVelocitaPiega = 10;
constexpr float kSecondiDissolvenza = 0.3F;

}  // namespace

void Granchio::onFirstFrame() {
    posizioneIniziale = posizioneVoluta = node().position();
    animazione->add(animazioneIdle).add(animazioneCorsa);
    nomeAnimazioneIdle = animazioneIdle.name();
    nomeAnimazioneCorsa = animazioneCorsa.name();
    nomeAnimazione = nomeAnimazioneIdle;
    animazione->play(nomeAnimazione);
    Colora();
    VelmoTween::DelayedCall(node(), [this] { boxMovimento.Aggiorna(); }, kAttesaBox);
}

void Granchio::Colora() const {
    const Color colore = IsBlu(giocatore) ? coloreBlu : coloreRosso;
    for (const Ref<SpriteRenderer>& parte : {corpo, chelaDx, chelaSx}) {
        if (parte) parte->setColor(colore);
    }
}

void Granchio::OnKeep(const Tocco& tocco) {
    if (!tocco.isOnGameObject || !controller->canTap) return;
    // A finger a unit or more away gives a full lean; nearer, the lean is the distance itself, so
    // the crab slows as it arrives.
    Muovi(clampLength((tocco.posizioneWorld - node().position()).xy(), 1));
}

void Granchio::OnRelease(const Tocco& /*tocco*/) {
    Ferma();
}

void Granchio::Muovi(Vec2 direzione) {
    if (!controller->canTap) return;
    const float deflessione = direzione.length();
    if (deflessione > sogliaMovimento) {
        posizioneVoluta = boxMovimento.Clampa(posizioneVoluta + Vec3(direzione * velocita));
        // A lean of 0.5 plays the run at 0.65 of its pace, a full lean at 1.
        animazione->setClipSpeed(nomeAnimazioneCorsa, kPassoPieno * deflessione + kPassoMinimo);
        PiegaCorpo(direzione.x);
        direzioneJoystick = direzione;
        CambiaStato(Stato::Corri);
    } else {
        // The last direzioneJoystick is kept here, so the claws hold their lean until Ferma clears
        // it.
        CambiaStato(Stato::Idle);
    }
    // Called below the threshold too, so a lean too small to move the crab can still steer the
    // ball.
    controller->EffettoPalla(direzione, giocatore);
}

void Granchio::PiegaCorpo(float verso) const {
    if (!corpo) return;
    Node& body = corpo->node();
    const Vec3 posa = body.localPosition();
    // The cap makes a frame longer than 0.1 s land on the target rather than past it.
    const float x = lerp(posa.x, verso * kPiega, std::min(Time::delta() * kVelocitaPiega, 1.F));
    body.setLocalPosition(posa.withX(x));
}

void Granchio::CambiaStato(Stato nuovoStato) {
    if (nuovoStato == stato) return;
    oldStato = stato;
    stato = nuovoStato;
    nomeAnimazione = stato == Stato::Corri ? nomeAnimazioneCorsa : nomeAnimazioneIdle;
    animazione->crossFade(nomeAnimazione, kSecondiDissolvenza);
}

void Granchio::Ferma() {
    CambiaStato(Stato::Idle);
    direzioneJoystick = Vec2::zero();
}

void Granchio::Resetta() {
    node().setPosition(posizioneIniziale);
    // Without this onFrame would pull the crab back to where the point ended as soon as play
    // opens.
    posizioneVoluta = posizioneIniziale;
}

void Granchio::onFrame() {
    const float dt = Time::delta();
    if (controller->canTap)
        node().setPosition(lerp(node().position(), posizioneVoluta, std::min(dt * velocitaLerp, 1.F)));
    // Maps a sideways lean of -1, 0 and 1 to 0, 0.5 and 1, so a crab at rest holds its arms midway
    // between the two extremes.
    const float t = (direzioneJoystick.x + 1) * 0.5F;
    const Quat verso = slerp(rotazioneCheleDestra->rotation(), rotazioneCheleSinistra->rotation(), t);
    for (const Ref<Node>& braccio : {braccioSx, braccioDx}) {
        braccio->setRotation(slerp(braccio->rotation(), verso, dt * velocitaRotazioneChele));
    }
}

}  // namespace brenvale::beach_volley
