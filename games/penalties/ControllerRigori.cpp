/*
 * Runs the penalty shoot-out as a cycle of turns. A swipe or the computer's routine picks a target
 * and calls Tira, whose tween ends in PallaCalcio::Ferma; that judges the shot through IsGol and
 * Punto and, unless the match is won, calls CambiaTurno a second later. CambiaTurno swaps the
 * sides and sends everything back to its place, and TurnoCambiato reopens play. The flags canTap,
 * pallaLanciata, isLaunching and isDiving, shared with the ball, decide which input counts at each
 * stage.
 */
#include "games/penalties/ControllerRigori.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/penalties/PallaCalcio.h"

namespace brenvale::penalties {
namespace {

/// World units below the target of a shot's second handle: the ball leaves the spot straight and bends
/// towards its side late.
constexpr float kManigliaTiro = 15;
/// World units above both ends of a dive's handles: how high the keeper leaps.
constexpr float kManigliaTuffo = 5;
/// A ball at rest this near a target in the goal has gone in, and the computer reads a shot this near a
/// side target as going there. World units.
constexpr float kVicinoAlBersaglio = 0.5F;

constexpr float kVolumeFolla = 0.7F;
constexpr float kSalitaFolla = 2;  // s

constexpr float kRotazionePalla = 180;  // degrees about z in a flight
constexpr float kVariazioneTono = 0.05F;
constexpr int kCanaleOvazione = 2;
constexpr int kCanaleTiro = 4;
constexpr int kCanaleTuffo = 5;
constexpr bool kPrimoCanaleLibero = true;
constexpr bool kNonAttendere = false;
constexpr bool kVittoriaAutomatica = true;

// The turn change, in seconds.
constexpr float kAttesaTurno = 2;
// The moves below must end within kAttesaTurno, or a shot could start while the ball is still
// being carried back. The ball takes 0.5 + 1 and the keeper 1 + 0.5, so both are home after 1.5 of
// the 2 seconds.
constexpr float kGiroTelecamera = 0.5F;
constexpr float kAttesaPalla = 0.5F;
constexpr float kRitornoPalla = 1;
constexpr float kCambioColore = 0.5F;
constexpr float kAttesaPortiere = 1;
constexpr float kRitornoPortiere = 0.5F;
/// The least and the most that the computer waits before its shot.
constexpr Vec2 kAttesaTiroCPU{1, 5};

// The computer's draws.
constexpr float kDirezioneFuori = 0.8F;
// This and the value above divide a person's swipe, not a draw. They are sideways parts of a unit
// vector: 0.2 is about 12 degrees off straight and 0.8 about 53.
constexpr float kDirezioneLato = 0.2F;
constexpr float kIndovinaDestra = 0.3F;
constexpr float kIndovinaSinistra = 0.5F;
constexpr float kFuoriADestra = 0.5F;
constexpr float kTiroADestra = 0.33F;
constexpr float kTiroASinistra = 0.66F;

/// A frame in which the finger stood still says nothing of where it was going, so it gives way to the one
/// before.
Vec3 UltimoMovimento(const Tocco& tocco, Vec3 movimento) {
    return movimento == Vec3::zero() ? tocco.deltaPosizioneWorldFramePrecedente : movimento;
}

// Depth is left out, so nodes drawn at different z still compare by their place on the pitch.
bool IsVicino(Vec3 a, Vec3 b) {
    return distance(a.xy(), b.xy()) <= kVicinoAlBersaglio;
}

}  // namespace

void ControllerRigori::Avvio() {
    ControllerLivello::Avvio();
    VelmoTween::Valore(node(), 0, kVolumeFolla, kSalitaFolla)
        ->SetOnUpdate(MyAudioSource, &AudioPlayer::setVolume);
    braccioDxSpriteRenderer = braccioDx->get<SpriteRenderer>();
    braccioSxSpriteRenderer = braccioSx->get<SpriteRenderer>();
    CalcolaDifficolta(TipoCalcoloDifficolta::Casuale);
    canTap = false;
}

// Growth follows the distance covered along y, not the time. With the spot at -4 and the goal at
// 6, a ball at 1 is at share 0.5; if the curve gives 0.4 there, the scale is 1.4. The two heights
// must differ, as their difference is the divisor. Once a save clears isLaunching, the rebound's
// own tweens bring the size back without this overwriting them.
void ControllerRigori::onFrame() {
    if (!isLaunching) return;
    const float partenza = posizionePallaIniziale->position().y;
    const float strada = (palla->position().y - partenza) / (traiettoriaTiroCentro->position().y - partenza);
    percentualeIngrandimento = curvaIngrandimentoPalla.evaluate(strada);
    palla->setLocalScale(Vec3::one() * (1 + percentualeIngrandimento));
}

// Only the sideways part of the swipe counts, so its length and whether it went up or down change
// nothing. A computer keeper answers in the same call, knowing the target before the ball has
// moved.
void ControllerRigori::OnSwipeTiratore(const Tocco& tocco) {
    if (GiocaCPU(turno) || !canTap || pallaLanciata) return;
    const Vec3 bersaglio =
        BersaglioPerDirezione(UltimoMovimento(tocco, tocco.deltaPosizioneWorldSmooth).normalized().x)
            ->position();
    Tira(bersaglio);
    if (GiocaCPU(Inverso(turno))) Tuffo(TuffoCPU(bersaglio)->position());
}

// A person's keeper moves one place per swipe: from the right, a swipe to the left reaches the
// centre, and a second one, after the dive has ended, reaches the left. It may dive before the
// shot leaves, since pallaLanciata is not asked.
void ControllerRigori::OnSwipePortiere(const Tocco& tocco) {
    if (GiocaCPU(Inverso(turno)) || !canTap || isDiving) return;
    const bool aDestra = UltimoMovimento(tocco, tocco.deltaPosizioneWorld).normalized().x > 0;
    PosizionePortiere nuova = posizionePortiere;
    switch (posizionePortiere) {
        case PosizionePortiere::Centro:
            nuova = aDestra ? PosizionePortiere::Destra : PosizionePortiere::Sinistra;
            break;
        case PosizionePortiere::Destra:
            if (!aDestra) nuova = PosizionePortiere::Centro;
            break;
        case PosizionePortiere::Sinistra:
            if (aDestra) nuova = PosizionePortiere::Centro;
            break;
    }
    // Swiping farther out from a side ends here; a dive on the spot would block further swipes
    // until it finished.
    if (nuova == posizionePortiere) return;
    posizionePortiere = nuova;
    Tuffo(PosizionePer(nuova)->position());
}

Ref<Node> ControllerRigori::BersaglioPerDirezione(float direzione) const {
    // The outer limits come first because 0.9 would pass the inner test as well. A share of 0.5
    // goes to the right target and 0.1 to the centre.
    if (direzione >= kDirezioneFuori) return traiettoriaTiroDestraFuori;
    if (direzione <= -kDirezioneFuori) return traiettoriaTiroSinistraFuori;
    if (direzione <= -kDirezioneLato) return traiettoriaTiroSinistra;
    if (direzione >= kDirezioneLato) return traiettoriaTiroDestra;
    return traiettoriaTiroCentro;
}

Ref<Node> ControllerRigori::TuffoCPU(Vec3 bersaglio) const {
    // At a difficulty of 0.7 the computer guesses about three times in ten and otherwise reads the
    // shot. A guess can still be right.
    if (Random::value() > difficoltaCalcolata) {
        // The second test makes a fresh draw, so a guess goes right with 0.3, left with 0.7 * 0.5
        // = 0.35 and to the centre with the remaining 0.35.
        if (Random::value() < kIndovinaDestra) return posizionePortiereDestra;
        if (Random::value() > kIndovinaSinistra) return posizionePortiereSinistra;
        return posizionePortiereCentro;
    }
    if (IsVicino(bersaglio, traiettoriaTiroDestra->position())) return posizionePortiereDestra;
    if (IsVicino(bersaglio, traiettoriaTiroSinistra->position())) return posizionePortiereSinistra;
    return posizionePortiereCentro;
}

Ref<Node> ControllerRigori::BersaglioCPU() const {
    const float u1 = Random::value();
    const float u2 = Random::value();
    // The first draw decides between on target and wide, the second picks the place. At a
    // difficulty of 0.7 about 30 shots in 100 go wide, split evenly; the others fall in near
    // thirds.
    if (u1 > difficoltaCalcolata)
        return u2 > kFuoriADestra ? traiettoriaTiroDestraFuori : traiettoriaTiroSinistraFuori;
    if (u2 < kTiroADestra) return traiettoriaTiroDestra;
    if (u2 > kTiroASinistra) return traiettoriaTiroSinistra;
    return traiettoriaTiroCentro;
}

Ref<Node> ControllerRigori::PosizionePer(PosizionePortiere posizione) const {
    switch (posizione) {
        case PosizionePortiere::Destra: return posizionePortiereDestra;
        case PosizionePortiere::Sinistra: return posizionePortiereSinistra;
        case PosizionePortiere::Centro: break;
    }
    return posizionePortiereCentro;
}

void ControllerRigori::Tira(Vec3 bersaglio) {
    const Vec3 dischetto = posizionePallaIniziale->position();
    const CurvaBezier curva(dischetto, dischetto, bersaglio - Vec3::up() * kManigliaTiro, bersaglio);
    VelmoTween::Muovi(palla, curva, velocitaTiro)
        ->SetCurvaAnimazione(curvaAnimazionePalla)
        .SetOnComplete(scriptPalla, &PallaCalcio::Ferma);
    VelmoTween::RuotaZ(palla, kRotazionePalla, velocitaTiro)->SetAdditivo();
    Play(suonoPalla, 1, kVariazioneTono, 1, kCanaleTiro, kNonAttendere, kPrimoCanaleLibero);
    // Cleared at a save or at rest, whereas pallaLanciata, set by the next call, lasts until the
    // turn passes and so prevents a second shot.
    isLaunching = true;
    scriptPalla->Lanciata();
}

// Does not check isDiving itself; callers must. With both handles 5 units up, a dive between
// places of equal height peaks at three quarters of that, 3.75 units.
void ControllerRigori::Tuffo(Vec3 bersaglio) {
    isDiving = true;
    const Vec3 partenza = portiere->position();
    const Vec3 salto = Vec3::up() * kManigliaTuffo;
    AlzaBraccia();
    VelmoTween::Muovi(portiere, CurvaBezier(partenza, partenza + salto, bersaglio + salto, bersaglio),
                      velocitaTuffo)
        ->SetCurvaAnimazione(curvaAnimazioneTuffo)
        .SetOnComplete(this, &ControllerRigori::TuffoFinito);
    Play(suonoTuffo, 1, kVariazioneTono, 1, kCanaleTuffo, kNonAttendere, kPrimoCanaleLibero);
}

// Also called by PallaCalcio::Ferma after it cancels the keeper's tween, perhaps with no dive
// under way, so it must do no harm when repeated.
void ControllerRigori::TuffoFinito() {
    isDiving = false;
    AbbassaBraccia();
}

void ControllerRigori::AlzaBraccia() {
    braccioDx->setPosition(posizioneBraccioAlzatoDX->position());
    braccioSx->setPosition(posizioneBraccioAlzatoSX->position());
    braccioDxSpriteRenderer->setFlipY(true);
    braccioSxSpriteRenderer->setFlipY(true);
}

void ControllerRigori::AbbassaBraccia() {
    braccioDx->setPosition(posizioneBraccioAbbassatoDX->position());
    braccioSx->setPosition(posizioneBraccioAbbassatoSX->position());
    braccioDxSpriteRenderer->setFlipY(false);
    braccioSxSpriteRenderer->setFlipY(false);
}

bool ControllerRigori::IsGol(Vec3 posizione) const {
    return IsVicino(posizione, traiettoriaTiroCentro->position()) ||
           IsVicino(posizione, traiettoriaTiroSinistra->position()) ||
           IsVicino(posizione, traiettoriaTiroDestra->position());
}

// On true, PallaCalcio::Ferma returns without passing the turn, which leaves pallaLanciata set and
// shooting closed.
bool ControllerRigori::Punto(Giocatore giocatore) {
    Play(suonoOvazione, 1, 0, 1, kCanaleOvazione, kNonAttendere, kPrimoCanaleLibero);
    return AumentaPunteggioGiocatore(giocatore, 1, kVittoriaAutomatica, {}, 0,
                                     TipoCalcoloDifficolta::Casuale);
}

void ControllerRigori::CambiaTurno() {
    canTap = false;
    // The swap comes before the tweens because the camera's angle and the keeper's colour are both
    // worked out from the new turn.
    turno = Inverso(turno);
    VelmoTween::DelayedCall(node(), callback(this, &ControllerRigori::TurnoCambiato), kAttesaTurno);
    VelmoTween::Ruota(telecamera->node(), Vec3{0, 0, IsBlu(turno) ? 180.F : 0.F}, kGiroTelecamera);

    VelmoTween::Muovi(palla, posizionePallaIniziale->position(), kRitornoPalla)->SetDelay(kAttesaPalla);
    VelmoTween::Ruota(palla, Vec3{0, 0, 360}, kRitornoPalla)->SetDelay(kAttesaPalla);

    VelmoTween::Colore(corpoPortiere, controller->PrendiColoreGiocatore(Inverso(turno)), kCambioColore);

    VelmoTween::Muovi(portiere, posizionePortiereCentro->position(), kRitornoPortiere)
        ->SetDelay(kAttesaPortiere);
    posizionePortiere = PosizionePortiere::Centro;
}

void ControllerRigori::TurnoCambiato() {
    CalcolaDifficolta(TipoCalcoloDifficolta::Casuale);
    // Must be set before the routine starts and stay set through its wait, or the computer's shot
    // is dropped.
    canTap = true;
    if (GiocaCPU(turno)) startRoutine(TiroCPU());
}

Routine ControllerRigori::TiroCPU() {
    co_await seconds(Random::range(kAttesaTiroCPU.x, kAttesaTiroCPU.y));
    // Asked again because play may have closed during the wait of one to five seconds.
    if (!canTap || pallaLanciata) co_return;
    Tira(BersaglioCPU()->position());
}

}  // namespace brenvale::penalties
