/*
 * Runs the rules of the ball: who owns it, whether it is in flight, and what a basket leads to. A
 * grab gives it to the side whose half it is in, a throw that crosses the middle is marked as
 * flying, and its landing there frees it. A basket takes it out of play, scores at once, and then
 * either ends the match or drops a new ball after a pause. Possession changes go through one
 * method, which keeps triggers, aura and trail in step.
 */
#include "games/basketball/ControllerBasket.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/VelmoFramework.h"
#include "VelmoFramework/Scripts/input/Draggable.h"
#include "VelmoFramework/Scripts/motion/ApplicaForzaCostante.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/basketball/CPU_Basket.h"
#include "games/basketball/Canestro.h"

namespace brenvale::basketball {
namespace {

constexpr float kRandomPitch = 0.1F;
constexpr float kOwnedTrailWidth = 3;
constexpr float kFreeTrailWidth = 2.35F;
constexpr float kDropHeight = 10;
constexpr float kDropDistance = 5;
constexpr float kDropBurstSize = 0.5F;
constexpr int kDropBurstOrder = 100;
constexpr float kPauseAfterBasket = 1;
constexpr float kAirborneHeight = 1.6F;
constexpr float kShadowRestHeight = 1.5F;
/// Within this distance of `centro` the shadow's offset fades, so that it does not flip round that point.
constexpr float kShadowFadeDistance = 2;
constexpr float kUsualGrabDelay = 0.5F;

}  // namespace

void ControllerBasket::Avvio() {
    ControllerLivello::Avvio();
    SetPossessoPalla(PossessoPalla::Nessuno);
    if (!CPU) return;
    // The computer draws its grab delay here, so the delay holds until the next start.
    computer->node().setActive(true);
    computer->Inizializza();
}

void ControllerBasket::Inizializza() {
    ControllerLivello::Inizializza();
    Resetta();
}

void ControllerBasket::PallaPresa() {
    // The half decides the owner, not the finger: a ball grabbed in the north is Blue's.
    SetPossessoPalla(PallaInCampoNord() ? PossessoPalla::Blu : PossessoPalla::Rosso);
    pallaInMano = true;
    Play(suoniPallaPresa, 1, kRandomPitch);
}

void ControllerBasket::LanciaPalla() {
    pallaInMano = false;
    // Only the upward speed is replaced; the sideways and forward speed of the drag carries on
    // into the throw.
    pallaRigid->setVelocity(pallaRigid->velocity().withY(potenzaLancioAlto));
}

void ControllerBasket::PallaToccaPerTerra() {
    const LancioPalla inArrivo =
        PallaInCampoNord() ? LancioPalla::PallaLanciataDalRosso : LancioPalla::PallaLanciataDalBlu;
    // Only a landing in the half that the throw was aimed at frees the ball. Red's ball bouncing
    // in the south stays Red's, and later bounces of a freed ball stop here.
    if (lancioPalla != inArrivo) return;
    lancioPalla = LancioPalla::NonLanciata;
    SetPossessoPalla(PossessoPalla::Nessuno);
}

void ControllerBasket::PallaInRete(const Canestro& canestro) {
    DisattivaPalla();
    Play(suoniPallaInRete, 1, kRandomPitch);
    // A tween still running on the ball would fight the two below for its position and scale.
    VelmoTween::Cancella(pallaTrans);
    VelmoTween::Muovi(pallaTrans, canestro.entrataPalla->position(), velocitaPallaInRete);
    VelmoTween::Scala(pallaTrans, 0, velocitaPallaInRete)->SetOnComplete(this, &ControllerBasket::DopoLaRete);
    // The basket's own side gets the next ball, and the other side gets the point: a ball in
    // Blue's basket scores for Red and is then dropped at Blue's end.
    aChiDevoDareLaPalla = IsBlu(canestro.giocatore) ? PossessoPalla::Blu : PossessoPalla::Rosso;

    const Giocatore marcatore = Inverso(canestro.giocatore);
    int& punteggio = IsRosso(marcatore) ? punteggioRosso : punteggioBlu;
    controller->Punto(marcatore, ++punteggio);
    eventoOnPunto.invoke(marcatore);
}

void ControllerBasket::DopoLaRete() {
    CalcolaDifficolta(TipoCalcoloDifficolta::Elastico);
    Play(suonoOvazione);
    trailPalla->setEmitting(false).clear();
    // The win is checked only now, once the ball has shrunk away, though the point was counted
    // when it went in.
    if (punteggioBlu >= punteggioPerVincere)
        Vittoria(Giocatore::BLU);
    else if (punteggioRosso >= punteggioPerVincere)
        Vittoria(Giocatore::ROSSO);
    else
        VelmoTween::DelayedCall(node(), callback(this, &ControllerBasket::Resetta), kPauseAfterBasket);
}

void ControllerBasket::SetPossessoPalla(PossessoPalla possesso) {
    possessoPalla = possesso;
    const bool libera = possesso == PossessoPalla::Nessuno;
    // A free ball leaves both triggers on; an owned one switches off the other side's.
    triggerRosso->setActive(possesso != PossessoPalla::Blu);
    triggerBlu->setActive(possesso != PossessoPalla::Rosso);
    aureaPalla->setColor(ColorePossesso()).node().setActive(!libera);
    trailPalla->setStartWidth(libera ? kFreeTrailWidth : kOwnedTrailWidth).setColor(ColorePossesso());
}

Color ControllerBasket::ColorePossesso() const {
    if (possessoPalla == PossessoPalla::Nessuno) return coloreNeutro;
    return possessoPalla == PossessoPalla::Blu ? coloreBlu : coloreRosso;
}

void ControllerBasket::Resetta() {
    // With no side owed the ball, chance decides; otherwise the side that let in the last basket
    // gets it.
    const bool alBlu = aChiDevoDareLaPalla == PossessoPalla::Nessuno
                           ? Random::value() < 0.5F
                           : aChiDevoDareLaPalla == PossessoPalla::Blu;
    // Blue's end is at positive z. The scale must go back to 1 because the net shrank the ball to
    // 0.
    pallaTrans->setPosition({0, kDropHeight, alBlu ? kDropDistance : -kDropDistance}).scaled(1);
    AttivaPalla();
    SetPossessoPalla(PossessoPalla::Nessuno);
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, pallaTrans->position(), Vec3::up(),
                                       Vec3::forward(), Color::black(), kDropBurstSize, kDropBurstOrder);
    lancioPalla = LancioPalla::NonLanciata;
    // Emission waits a frame so that the trail does not draw a streak from the net to the drop
    // point.
    VelmoFramework::InvokeNextFrame(*this, callback(trailPalla, &TrailRenderer::setEmitting, true));
}

void ControllerBasket::SetPallaActive(bool attiva) const {
    // The computer and the ball's cues test for a dynamic body, so a kinematic ball also counts as
    // out of play for them.
    pallaRigid->setKinematic(!attiva);
}

float ControllerBasket::PrendiVelocitaConCuiPrendeLaPallaCPU() const {
    switch (impostazioneDifficolta) {
        case Difficolta::Easy: return VelmoFramework::Random(velocitaConCuiPrendeLaPallaCPUEasy);
        case Difficolta::Medium: return VelmoFramework::Random(velocitaConCuiPrendeLaPallaCPUMedium);
        case Difficolta::Hard: return VelmoFramework::Random(velocitaConCuiPrendeLaPallaCPUHard);
        default: return kUsualGrabDelay;
    }
}

void ControllerBasket::onFrame() {
    RuotaPalla();
    // Against the computer, a person's finger cannot take the ball while it is in the north half.
    if (CPU) touchablePalla->permettiSoloTocchiVirtuali = PallaInCampoNord();
    scriptGravitaDoppia->setEnabled(!pallaInMano && pallaTrans->position().y > kAirborneHeight);
    if (!pallaInMano) AggiornaLancio();
}

void ControllerBasket::RuotaPalla() const {
    const float gradi = Time::delta() * pallaRigid->speed() * velocitaRotazionePalla;
    // Turns only the mesh, as a visual roll: the angle grows with speed, and the sideways
    // direction picks its sign.
    pallaMesh->rotateLocal({0, 0, pallaRigid->velocity().x > 0 ? gradi : -gradi});
}

void ControllerBasket::AggiornaLancio() {
    const bool dalRosso = possessoPalla == PossessoPalla::Rosso && PallaInCampoNord();
    const bool dalBlu = possessoPalla == PossessoPalla::Blu && PallaInCampoSud();
    if (possessoPalla == PossessoPalla::Nessuno) lancioPalla = LancioPalla::NonLanciata;
    if (dalRosso) lancioPalla = LancioPalla::PallaLanciataDalRosso;
    if (dalBlu) lancioPalla = LancioPalla::PallaLanciataDalBlu;
    // While an owned ball is over the other half, nobody can grab it. If Red throws it north, the
    // limit is 0 until it lands and becomes free, and the next frame sets it back to 1.
    draggablePalla->vincoliMassimiSuOggetto = dalRosso || dalBlu ? 0 : 1;
}

void ControllerBasket::onLateFrame() {
    const Vec3 palla = pallaTrans->position();
    const Vec3 aTerra = palla.withY(0);
    const Vec3 meta = centro->position();
    // One unit from the centre gives 0.5, so half the offset; at the centre itself the offset is
    // gone.
    const float lontananza = clamp01(distance(palla.xz(), meta.xz()) / kShadowFadeDistance);
    const float altezza = inverseLerp(kShadowRestHeight, altezzaMassimaPalla, palla.y);
    // The higher the ball, the further its shadow slides from right below it towards the centre,
    // starting from a height of 1.5.
    ombraPalla->setPosition(lerp(aTerra, meta, altezza) +
                            (meta - aTerra).normalized() * offsetOmbra * lontananza);
}

}  // namespace brenvale::basketball
