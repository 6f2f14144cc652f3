/*
 * Carries a lick from a touch, or from the computer's own choice, to its result. Both ways meet in
 * Colpisci, which turns them down while a lick is out; the Colpo routine then moves the tongue,
 * judges the catch once the flight ends and tells the controller, which may swap the roles. Entra
 * and Esci both clear canLick, and the controller sets it again after the entrance.
 */
#include "games/chameleons/Camaleonte.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Geometria.h"
#include "VelmoFramework/Scripts/foundations/Vettori.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "games/chameleons/ControllerCamaleonti.h"
#include "games/chameleons/LibellulaCamaleonte.h"

namespace brenvale::chameleons {
namespace {

/// The tongue's end rests this far up from the mouth on the first frame, so that the rope has a direction.
constexpr Vec3 kScostamentoIniziale{0, 0.01F, 0};
/// Seconds of the chameleon's way in and out.
constexpr float kTempoEntrata = 0.3F;
/// How far a pupil moves from the middle of its eye, in the eye's units, and how fast it gets there, per
/// second.
constexpr float kEscursionePupilla = 0.25F;
constexpr float kVelocitaPupilla = 100;
/// The burst at the tongue's end: its size, above everything.
constexpr float kDimensioneSchiocco = 0.4F;
constexpr int kOrdineSchiocco = 100;
/// Every snap sounds a little different.
constexpr float kPitchCasualeSchiocco = 0.1F;

}  // namespace

void Camaleonte::onFirstFrame() {
    // Read before the node moves off the edge, since Entra brings the chameleon back to this
    // place.
    posizioneDentro = node().position();
    node().setPosition(posizioneFuori->position());
    posizioneFinaleLingua->setPosition(posizioneInizialeLingua->position() + kScostamentoIniziale);
}

void Camaleonte::OnPress(const Tocco& tocco) {
    Colpisci(tocco.posizioneWorld.withZ(posizioneFinaleLingua->position().z));
}

void Camaleonte::Colpisci(Vec3 posizione) {
    if (!controller->canTap || !canLick || isLinguaFuori) return;
    isLinguaFuori = true;
    startRoutine(Colpo(posizione));
}

void Camaleonte::Entra() {
    mesh->setActive(true);
    timerFrequenzaCPU = 0;
    canLick = false;
    VelmoTween::Muovi(node(), posizioneDentro, kTempoEntrata)->SetCurvaAnimazione(CurvaAnimazione::BackOut());
    tentativi = 0;
    posizioneFinaleLingua->setPosition(posizioneInizialeLingua->position());
}

void Camaleonte::Esci() {
    canLick = false;
    // Hides the body after 0.3 s, well before the swap's next Entra, which comes 2.6 s after this
    // call (0.3 + 0.5 + 0.3 + 1.5).
    VelmoTween::Muovi(node(), posizioneFuori->position(), kTempoEntrata)
        ->SetCurvaAnimazione(CurvaAnimazione::BackIn())
        .SetOnComplete(mesh, &Node::setActive, false);
}

Routine Camaleonte::Colpo(Vec3 bersaglio) {
    isLinguaFuori = true;
    const Vec3 verso = (bersaglio - testa->position()).withZ(0);
    if (verso != Vec3::zero()) {
        VelmoTween::Ruota(testa, Quat::lookRotation(verso.normalized(), -Vec3::forward()),
                          velocitaColpo + velocitaRitrarre)
            ->SetCurvaAnimazione(CurvaAnimazione::Pulse());
    }
    lingua->estensioneMassima = VelmoFramework::Distanza2D(lingua->puntoIniziale->position(), bersaglio);
    VelmoTween::Muovi(posizioneFinaleLingua, bersaglio, velocitaColpo)->SetCurvaAnimazione(curvaColpo);
    co_await seconds(velocitaColpo);

    ControllerCamaleonti& partita = *controller;
    const LibellulaCamaleonte& preda = *libellula;
    // Judged after the flight, from the target to where the dragonfly is by then, so it can dodge.
    // At 6.5 units a second it covers 0.975 in 0.15 s: after a touch dead on it, that is within
    // 1.25 and a catch; after one 0.5 behind it, 1.475 is a miss.
    if (VelmoFramework::Distanza2D(preda.node().position(), bersaglio) < preda.raggio) {
        partita.PrendiLibellula();
        Play(suonoSlurp);
        // Red's last life going in a first half only swaps the roles; blue's catch in the second
        // half then settles the match here.
        if (partita.turno == 1 && IsBlu(partita.turnoCamaleonte) && partita.punteggioRosso == 0)
            partita.Vittoria(Giocatore::BLU);
        if (!partita.vinto) partita.CambiaTurno();
    } else {
        // This may start a swap itself when the last life goes. If the count of tries below then
        // asks for another, CambiaTurno ignores it while the first is running.
        partita.ColpoMancato();
        ++tentativi;
    }

    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, bersaglio, kDimensioneSchiocco,
                                                kOrdineSchiocco);
    Play(suonoSchiocco, 1, kPitchCasualeSchiocco);
    VelmoTween::Muovi(posizioneFinaleLingua, posizioneInizialeLingua->position(), velocitaRitrarre)
        ->SetCurvaAnimazione(curvaRitrarre);
    co_await seconds(velocitaRitrarre);

    // A swap may already be carrying the mouth off the edge, so the goal that the tween got 0.25 s
    // ago can be out of date.
    posizioneFinaleLingua->setPosition(posizioneInizialeLingua->position());
    if (tentativi >= partita.tentativiMassimi && !partita.vinto) partita.CambiaTurno();
    isLinguaFuori = false;
}

void Camaleonte::onFrame() {
    MuoviOcchio(*iride, *pupilla);
    MuoviOcchio(*irideDestra, *pupillaDestra);
    LeccaCPU();
}

void Camaleonte::MuoviOcchio(Node& iris, Node& pupil) const {
    Vec3 sguardo;
    if (libellula->isAttiva) {
        const Vec3 verso = (libellula->node().position() - iris.position()).withZ(0);
        if (verso != Vec3::zero()) sguardo = verso.normalized() * kEscursionePupilla;
    }
    // At 60 frames a second 100 / 60 is capped to 1 and the pupil arrives at once; at 200 it goes
    // half the way each frame.
    pupil.setLocalPosition(
        lerp(pupil.localPosition(), sguardo, std::min(Time::delta() * kVelocitaPupilla, 1.F)));
}

void Camaleonte::LeccaCPU() {
    timerFrequenzaCPU += Time::delta();
    const ControllerCamaleonti& partita = *controller;
    const LibellulaCamaleonte& preda = *libellula;
    if (!partita.CPU || !IsBlu(partita.turnoCamaleonte) || !canLick || !partita.canTap || !preda.isAttiva)
        return;
    const float forza = partita.difficoltaCalcolata;
    if (timerFrequenzaCPU < lerp(partita.intervalloFrequenzaCPU.x, partita.intervalloFrequenzaCPU.y, forza))
        return;
    timerFrequenzaCPU = 0;
    // The heading is added as world units: at full stick it leads by 1, close to the 0.975 that
    // the dragonfly covers during the tongue's flight.
    const Vec3 anticipo = Vec3(preda.direzioneMovimento, 0);
    const Vec3 errore = Random::insideUnitSphere().withZ(0) *
                        lerp(partita.intervalloPrecisioneCPU.x, partita.intervalloPrecisioneCPU.y, forza);
    Colpisci(
        VelmoFramework::ClampBox(preda.node().position().withZ(0) + anticipo + errore, preda.areaMovimento));
}

}  // namespace brenvale::chameleons
