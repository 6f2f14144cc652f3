/*
 * Referees the rounds and sets the computer's pace. While vinto is false, each frame tests the
 * wrestlers against the end lines; a crossing scores for the other side and raises vinto, so that
 * it counts only once. After a pause Resetta puts both back and starts the countdown, whose end
 * calls Inizializza to lower vinto and allow taps again. The round that reaches the needed score
 * goes to the base's victory instead.
 */
#include "games/sumo/ControllerSumo.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "games/sumo/Sumoka.h"

namespace brenvale::sumo {
namespace {

constexpr float kPauseAfterRound = 1;
constexpr int kWhistleChannel = 1;
/// The computer's rhythm is drawn from this range, added to its strength.
constexpr float kSlowestRhythm = -0.3F;
constexpr float kFastestRhythm = 0.15F;

}  // namespace

void ControllerSumo::Avvio() {
    ControllerLivello::Avvio();
    // Measured once, so the lines must stay put afterwards. RitmoCPU divides by it, so it must not
    // be zero.
    distanzaTraLimiti = limiteNord->position().y - limiteSud->position().y;
}

void ControllerSumo::Inizializza() {
    inizializzato = true;
    canTap = true;
    vinto = false;
}

void ControllerSumo::onFrame() {
    if (!vinto) ControllaRound();
    if (GiocaCPU(Giocatore::BLU)) RitmoCPU();
}

void ControllerSumo::ControllaRound() {
    // Blue is tested first, so red takes the round if both are past their lines in the same frame.
    if (sumokaBlu->pivot->position().y > limiteNord->position().y) {
        Punto(Giocatore::ROSSO);
    } else if (sumokaRosso->pivot->position().y < limiteSud->position().y) {
        Punto(Giocatore::BLU);
    }
}

void ControllerSumo::Punto(Giocatore giocatore) {
    if (!IsRosso(giocatore) && !IsBlu(giocatore)) return;
    int& punteggio = IsRosso(giocatore) ? punteggioRosso : punteggioBlu;
    ++punteggio;
    Play(suonoFischio, 1, 0, 1, kWhistleChannel);
    canTap = false;
    vinto = true;
    controller->Punto(giocatore, punteggio, /*lampeggia=*/true);
    eventoOnPunto.invoke(giocatore);
    if (punteggio >= vittorieNecessarie) {
        VittoriaSumo(giocatore);
        return;
    }
    VelmoTween::DelayedCall(node(), callback(this, &ControllerSumo::Resetta), kPauseAfterRound);
}

void ControllerSumo::VittoriaSumo(Giocatore giocatore) {
    vinto = false;  // So that the base's victory runs.
    Play(suonoFischio, 1, 0, 1, kWhistleChannel);
    Vittoria(giocatore, kPauseAfterRound);
}

void ControllerSumo::Resetta() {
    TransizioneExtensionMethod::Appari(flash);
    sumokaRosso->Resetta();
    sumokaBlu->Resetta();
    controller->AttivaCoolDown(callback(this, &ControllerSumo::Inizializza));
}

void ControllerSumo::RitmoCPU() {
    timerCambioRitmo += Time::delta();
    // No draw is made until the first threshold has passed, so the computer starts with a modifier
    // of 0.
    if (timerCambioRitmo > sogliaCambioRitmo) {
        timerCambioRitmo = 0;
        modificatoreDifficolta = Random::range(kSlowestRhythm, kFastestRhythm);
    }
    distanzaTraNordSumoka = distance(sumokaBlu->pivot->position().xy(), limiteSud->position().xy());
    const Vec2 intervallo = PrendiIntervalloDifficolta();
    // With a range of 0.4 to 0.8, blue halfway between the lines and a modifier of -0.1, this
    // gives 0.4 - 0.1 + 0.2 = 0.5, a tap every half second. The clamp keeps the drawn modifier
    // from leaving the range.
    difficolta = std::clamp(modificatoreDifficolta + intervallo.x +
                                (intervallo.y - intervallo.x) * distanzaTraNordSumoka / distanzaTraLimiti,
                            intervallo.x, intervallo.y);
    timerCPU += Time::delta();
    if (timerCPU > 1 - difficolta) {
        // While taps are not allowed this does nothing, but the timer starts over all the same.
        sumokaBlu->AvanzaCPU();
        timerCPU = 0;
    }
}

}  // namespace brenvale::sumo
