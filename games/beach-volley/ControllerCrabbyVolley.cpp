/*
 * Runs a rally as a chain of tweens: each hit moves the two ends of the curve and sends the ball
 * along it, and that tween is either cancelled by the next hit or completes and scores the point.
 * The landing node stays live during a flight, so steering bends the shot by moving it. The flag
 * canTap gates hits and crab moves; it closes when the ball lands and opens again a moment after
 * the reset.
 */
#include "games/beach-volley/ControllerCrabbyVolley.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "games/beach-volley/Granchio.h"
#include "games/beach-volley/PallaVolley.h"

namespace brenvale::beach_volley {
namespace {

/// The shortest flight, in seconds, however long the rally.
constexpr float kVoloPiuBreve = 0.7F;
/// Hits after which a flight is as short as it gets.
constexpr float kRimbalziPerVoloPiuBreve = 50;
/// The computer's speed is halved at a hit this often, from 0 to 1.
constexpr float kProbabilitaDistrazione = 0.05F;
/// World units: the widest that the computer spreads its shots, at full strength.
constexpr float kDispersioneCPU = 8;
constexpr float kVariazionePitch = 0.1F;
constexpr float kDimensioneSpruzzo = 0.5F;
constexpr int kOrdineSpruzzo = 95;
/// The red area grows this much along y against the computer, so that the whole screen steers red.
constexpr float kScalaAreaRossaCPU = 50;
/// Horizontal edge offsets, in world units, that take the umbrella and the palms off the screen.
constexpr float kOffsetOmbrelloneFuori = -7;
constexpr float kOffsetPalmeFuori = 5;
constexpr float kSecondiDecorazioni = 1;
constexpr float kAttesaVittoria = 1;
// After a point that leaves the match open, the wave comes 0.5 s after the landing, the reset 1 s
// later and the serve 0.5 s after that: 2 s in all.
constexpr float kAttesaOnda = 0.5F;
constexpr float kAttesaReset = 1;
constexpr float kAttesaServizio = 0.5F;

}  // namespace

void ControllerCrabbyVolley::Avvio() {
    ControllerLivello::Avvio();
    curvaTraiettoria =
        std::make_shared<CurvaBezier>(posizioneLancio, manigliaLancio, manigliaArrivo, posizioneArrivo);
    campoNord.Aggiorna();
    campoSud.Aggiorna();
    // The centres are read once, after both boxes are brought up to date, and every later flight
    // aims at them.
    centroCampoNord = campoNord.centro();
    centroCampoSud = campoSud.centro();
    MettiPalla(Random::value() < 0.5F ? posizionePallaNord : posizionePallaSud);
    if (CPU) {
        // Needed before the first hit too: at its initial 0 the computer could not walk to a serve
        // of its own.
        CalcolaDifficolta(TipoCalcoloDifficolta::Casuale);
        difficolta = difficoltaCalcolata;
        Node& area = touchableRosso->node();
        area.setLocalScale(area.localScale().withY(kScalaAreaRossaCPU));
    }
}

void ControllerCrabbyVolley::Inizializza() {
    ControllerLivello::Inizializza();
    NascondiDecorazione(scriptOmbrellone, kOffsetOmbrelloneFuori);
    NascondiDecorazione(scriptPalme, kOffsetPalmeFuori);
}

void ControllerCrabbyVolley::NascondiDecorazione(Ref<AncoraAiBordi> decorazione, float offsetFinale) const {
    if (!decorazione) return;
    VelmoTween::Valore(decorazione->node(), decorazione->offset.x, offsetFinale, kSecondiDecorazioni)
        ->SetCurvaAnimazione(CurvaAnimazione::BackIn())
        .SetOnUpdate([decorazione](float x) {
            if (!decorazione) return;
            decorazione->offset.x = x;
            decorazione->Posiziona();
        })
        .SetOnComplete(decorazione->node(), &Node::setActive, false);
}

void ControllerCrabbyVolley::MettiPalla(Ref<Node> posizione) const {
    // This is a jump, not a flight: without the new oldPosition the ball's next frame would count
    // the whole distance as movement and spin by it, and the trail would keep the old path.
    palla->setPosition(posizione->position());
    scriptPalla->oldPosition = palla->position();
    scriptPalla->PulisciScia();
}

void ControllerCrabbyVolley::Rimbalza(Vec3 posizioneContatto, Giocatore giocatore) {
    if (!canTap) return;
    // The old flight must go first, or its completion would call PallaTerra and score a ball that
    // was returned.
    VelmoTween::Cancella(tweenTraiettoria);
    Play(suonoRimbalzo, 1, kVariazionePitch, 1);
    ++rimbalzi;
    if (CPU) {
        CalcolaDifficolta(TipoCalcoloDifficolta::Casuale);
        difficolta = difficoltaCalcolata;
        if (Random::value() < kProbabilitaDistrazione) difficolta /= 2;
    }
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::RadialePiccolo, posizioneContatto,
                                                kDimensioneSpruzzo, kOrdineSpruzzo);

    posizioneLancio->setPosition(posizioneContatto);
    Vec3 arrivo = IsRosso(giocatore) ? centroCampoNord : centroCampoSud;
    // Against the computer the shots of both sides scatter: at a difficolta of 0.5 the landing
    // point falls up to 4 units from the centre.
    if (CPU) arrivo += Vec3(Random::insideUnitCircle() * kDispersioneCPU * difficolta);
    posizioneArrivo->setPosition(arrivo);

    // Crab moves call EffettoPalla as well, so without this pause the run that reached the ball
    // would bend the shot at once.
    canEffetto = false;
    VelmoTween::DelayedCall(node(), [this] { canEffetto = true; }, ritardoEffetto);

    tweenTraiettoria = VelmoTween::Muovi(palla, curvaTraiettoria, DurataVolo());
    tweenTraiettoria->SetCurvaAnimazione(curvaAnimazioneTraiettoria)
        .SetOnComplete(this, &ControllerCrabbyVolley::PallaTerra);
}

float ControllerCrabbyVolley::DurataVolo() const {
    // With a velocitaPalla of 2 s, the 10th hit flies for 1.6 s, and from the 33rd on, where the
    // product drops to 0.68, the floor of 0.7 s holds.
    const float r = std::clamp(static_cast<float>(rimbalzi) / kRimbalziPerVoloPiuBreve, 0.F, 1.F);
    // Never above velocitaPalla, so only the floor needs keeping.
    return std::max(velocitaPalla * (1 - r), kVoloPiuBreve);
}

void ControllerCrabbyVolley::EffettoPalla(Vec2 direzione, Giocatore giocatore) {
    if (!canEffetto || giocatore != scriptPalla->ultimoGiocatoreCheHaColpito) return;
    const float p =
        VelmoTween::IsTweening(tweenTraiettoria) ? tweenTraiettoria->GetPercentualeProgresso() : 1;
    const Box& campoAttaccato = IsRosso(giocatore) ? campoNord : campoSud;
    // Steering weakens as the flight goes on: the factor is 1 at the start, 0.75 halfway and 0 at
    // the end or with no flight running. The clamp below keeps a steered ball inside the attacked
    // court.
    const Vec3 spostato = posizioneArrivo->position() + Vec3(direzione * potenzaEffetto * (1 - p * p));
    posizioneArrivo->setPosition(campoAttaccato.Clampa(spostato));
}

void ControllerCrabbyVolley::PallaTerra() {
    Play(suonoFallo);
    // Closed before the point is counted, so that a crab touching the landed ball cannot start
    // another flight.
    canTap = false;
    granchioRosso->Ferma();
    granchioBlu->Ferma();
    const Giocatore chiHaSegnato = scriptPalla->ultimoGiocatoreCheHaColpito;
    const bool deciso = AumentaPunteggioGiocatore(chiHaSegnato, 1, /*chiamaCallbackVittoriaAutomatica=*/true,
                                                  {}, kAttesaVittoria, TipoCalcoloDifficolta::Elastico);
    // A deciding point starts no routine, so neither the wave nor another serve follows it.
    if (!deciso) startRoutine(DopoPunto(chiHaSegnato));
}

Routine ControllerCrabbyVolley::DopoPunto(Giocatore giocatoreCheHaSegnato) {
    co_await seconds(kAttesaOnda);
    if (onda) onda->Appari();
    co_await seconds(kAttesaReset);
    ResettaPosizioni(giocatoreCheHaSegnato);
}

void ControllerCrabbyVolley::ResettaPosizioni(Giocatore giocatoreCheHaSegnato) {
    granchioRosso->Resetta();
    granchioBlu->Resetta();
    // The side that lost the point serves.
    MettiPalla(IsRosso(giocatoreCheHaSegnato) ? posizionePallaNord : posizionePallaSud);
    rimbalzi = 0;
    // Marks the ball as waiting for a serve; MuoviCPU reads this to walk blue to a ball in its own
    // half instead of to the last landing point.
    scriptPalla->vergine = true;
    // The flag vinto is read when the call fires, not when it is set up.
    VelmoTween::DelayedCall(node(), [this] { canTap = !vinto; }, kAttesaServizio);
}

void ControllerCrabbyVolley::onFrame() {
    if (GiocaCPU(granchioBlu->giocatore) && canTap) MuoviCPU();
}

void ControllerCrabbyVolley::MuoviCPU() const {
    Granchio& cpu = *granchioBlu;
    const PallaVolley& ball = *scriptPalla;
    const bool daServire = ball.vergine && palla->position().y > 0;
    if (IsBlu(ball.ultimoGiocatoreCheHaColpito) && !daServire) {
        cpu.Ferma();
        return;
    }
    // To serve it walks towards the middle of the net, and so through its serving spot.
    const Vec3 meta = daServire ? Vec3::zero() : posizioneArrivo->position();
    // More than a unit away the lean is full, nearer it shrinks with the distance. At 3 units and
    // a difficolta of 0.4 the crab gets a lean of 0.4, which must still exceed its sogliaMovimento
    // to move it.
    cpu.Muovi(clampLength((meta - cpu.node().position()).xy(), 1) * difficolta);
}

}  // namespace brenvale::beach_volley
