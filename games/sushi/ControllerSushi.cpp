/*
 * Runs the rules of the sushi match: it lays the sets, drives the plate's spin, keeps the score
 * and makes the computer's blind pinches. Avvio starts Apertura, which lays the first set while
 * the plate speeds up. Eaten pieces come in through TogliPezzo, which counts them down; the last
 * one starts Ricarica, which stops the plate, clears it, lays a new set and spins it again.
 * isCreatingPezzi keeps a second refill from starting meanwhile.
 */
#include "games/sushi/ControllerSushi.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "games/sushi/BacchetteSushi.h"

namespace brenvale::sushi {
namespace {

// Seconds.
constexpr float kUntilFirstSet = 0.3F;
constexpr float kSpinUp = 1.5F;
constexpr float kAfterSpinUp = 1.5F;
constexpr float kAfterLaying = 0.7F;
constexpr float kSlowDown = 0.6F;

/// How far, either way, the spin of a new set strays from velocitaRotazione.
constexpr float kSpinSpread = 1;

/// The camera's jolt for an empty pinch, about its rest place.
constexpr int kShakeJolts = 1;
constexpr float kShakeJoltSeconds = 0.1F;
constexpr float kShakeMagnitude = 0.3F;
constexpr Vec3 kCameraRest{0, 0, -10};

constexpr float kMissPitchSpread = 0.1F;

}  // namespace

void ControllerSushi::Avvio() {
    ControllerLivello::Avvio();
    startRoutine(Apertura());
    // The strength must be worked out before it is copied. It replaces the field's initial 0.2, so
    // the first cue already rolls with a value that fits the match.
    CalcolaDifficolta();
    difficoltaCPU = difficoltaCalcolata;
    sogliaErroreCPURicavata = sogliaErroreCPU.PrendiValore(impostazioneDifficolta);
}

void ControllerSushi::Inizializza() {
    ControllerLivello::Inizializza();
}

Routine ControllerSushi::Apertura() {
    co_await seconds(kUntilFirstSet);
    // The plate spins up while the set is laid, and stands at full speed when the countdown ends.
    startRoutine(PosaPezzi());
    VelmoTween::Valore(node(), 0, velocitaRotazione, kSpinUp)
        ->SetCurvaAnimazione(CurvaAnimazione::Esponenziale())
        .SetOnUpdate(this, [this](float valore) { ImpostaRotazione(valore); });
    // As long as the speeding up itself, so the opening ends about 1.8 seconds after it began.
    co_await seconds(kAfterSpinUp);
}

void ControllerSushi::CreaPezzi() {
    startRoutine(PosaPezzi());
}

Routine ControllerSushi::PosaPezzi() {
    for (std::size_t i = 0; i < posizioniInizialiPezzi.size(); ++i) {
        const Node& posto = *posizioniInizialiPezzi.at(i);
        // The copies are children of the spinning node, so they turn with the plate until they are
        // caught.
        Node& pezzo = modelloSushi->copy(posto.position(), posto.rotation(), scriptRotazione->node());
        pezzo.setActive(true);
        pezziInCampo.at(i) = pezzo;
    }
    numeroPezziInGioco = kNumeroPezzi;
    co_await seconds(kAfterLaying);
}

void ControllerSushi::onFrame() {
    if (!inizializzato || !GiocaCPU(Giocatore::BLU)) return;
    if (timerErroreCPU < sogliaErroreCPURicavata) {
        timerErroreCPU += Time::delta();
    } else {
        giocatoreBlu->Pizzica();
        // The timer starts again even when Pizzica turns the call down because a pinch is running
        // or taps are shut. On Easy, by default, the next try comes 3 seconds later.
        timerErroreCPU = 0;
    }
}

void ControllerSushi::Mancato(Giocatore giocatore) {
    // A second miss can come while the camera is still off its place. Stopping the old shake and
    // naming the rest place keeps the camera from settling there.
    VelmoTween::Cancella(telecamera);
    VelmoTween::Shake(telecamera, kShakeJolts, kShakeJoltSeconds, kShakeMagnitude, {}, kCameraRest);
    DiminuisciPunteggioGiocatore(giocatore, puntiInMenoPerErrore);
    Play(suoniErrore, 1, kMissPitchSpread);
}

void ControllerSushi::TogliPezzo(Giocatore giocatore, bool isOnigiri) {
    // A piece still in flight when the match was won reaches the mouth afterwards and must not
    // score.
    if (vinto) return;
    --numeroPezziInGioco;
    constexpr int kPuntiOnigiri = 3;
    // With automatic victory off, the result tells whether the winning score is reached. The win
    // is tested before the count of pieces, so a last piece that wins the match does not start a
    // refill.
    if (AumentaPunteggioGiocatore(giocatore, isOnigiri ? kPuntiOnigiri : 1, /*automatic victory=*/false)) {
        Vittoria(giocatore);
    } else if (numeroPezziInGioco <= 0) {
        PezziFiniti();
    }
    Play(suoniChomp);
}

void ControllerSushi::PezziFiniti() {
    if (isCreatingPezzi) return;
    startRoutine(Ricarica());
}

Routine ControllerSushi::Ricarica() {
    isCreatingPezzi = true;
    VelmoTween::Valore(node(), RotazioneAttuale(), 0, kSlowDown)->SetOnUpdate(this, [this](float valore) {
        ImpostaRotazione(valore);
    });
    co_await seconds(kSlowDown);
    // Eaten pieces stay in this array while they wait at the mouths, so this is where they are
    // destroyed.
    for (Ref<Node>& pezzo : pezziInCampo) {
        if (pezzo) pezzo->destroy();
        pezzo = {};
    }
    // Awaited, unlike in Apertura, so the new set rests on a still plate for 0.7 seconds before it
    // spins.
    co_await PosaPezzi();
    // Drawn around velocitaRotazione and not around the last spin, so the changes do not add up:
    // at -6 each set gets between -7 and -5.
    ImpostaRotazione(velocitaRotazione + Random::range(-kSpinSpread, kSpinSpread));
    isCreatingPezzi = false;
}

float ControllerSushi::RotazioneAttuale() const {
    return scriptRotazione->rotazione.z;
}

void ControllerSushi::ImpostaRotazione(float valore) {
    scriptRotazione->rotazione.z = valore;
}

}  // namespace brenvale::sushi
