#include "games/football/ControllerCalcio.h"

#include <algorithm>
#include <string>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/shell/Controller.h"
#include "games/football/SquadraCalcio.h"

namespace brenvale::football {
namespace {

constexpr float kFrozenSeconds = 1;   // Real seconds with the ball held where it scored.
constexpr float kRestartSeconds = 1;  // Real seconds with everyone back in place, before play resumes.
constexpr float kRestartWhistleVolume = 0.2F;
/// From this many seconds left the clock stands big on the centre spot.
constexpr int kLastSeconds = 9;
constexpr Vec3 kCentreOfThePitch{0, 0, 5};
constexpr const char* kGoldenGoal = "<size=25>GOLDEN\nGOAL</size>";

}  // namespace

void ControllerCalcio::Avvio() {
    ControllerLivello::Avvio();
    pallaRigid = palla->get<Body2D>();
    timerMatch = tempoMatch;
}

void ControllerCalcio::Inizializza() {
    inizializzato = true;
    canTap = true;
    matchInCorso = true;
}

void ControllerCalcio::onFrame() {
    if (!matchInCorso) return;
    timerAggiornamento += Time::delta();
    if (timerAggiornamento >= 1) {
        --timerMatch;
        timerAggiornamento = 0;
        scrittaSecondi->setText(std::to_string(std::max(timerMatch, 0)));
    }
    if (timerMatch <= kLastSeconds) {
        scrittaSecondi->node().setPosition(kCentreOfThePitch);
        scrittaSecondi->setAlign(TextAlign::Center);
    }
    if (timerMatch > 0) return;
    matchInCorso = false;
    // A leader wins on the clock as it stands; only a tie goes on to golden goal.
    if (punteggioRosso != punteggioBlu) {
        Vittoria();
    } else {
        scrittaSecondi->setText(kGoldenGoal);
    }
}

void ControllerCalcio::Goal(Giocatore giocatore) {
    if (!isScoringGoal) startRoutine(RoutineGoal(giocatore));
}

Routine ControllerCalcio::RoutineGoal(Giocatore giocatore) {
    isScoringGoal = true;
    FermaPalla();
    Play(suonoOvazione);
    canTap = false;
    co_await realSeconds(kFrozenSeconds);

    AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
    if (!matchInCorso) {
        // Golden goal, or the clock has already decided: the ball stays where it is.
        if (punteggioRosso != punteggioBlu) Vittoria();
        co_return;
    }
    AttivaPalla();
    ResettaSquadre();
    co_await realSeconds(kRestartSeconds);

    isScoringGoal = false;
    canTap = true;
    Play(suonoFischio, 1, 0, kRestartWhistleVolume);
}

void ControllerCalcio::ResettaSquadre() const {
    for (const Ref<SquadraCalcio>& squadra : squadre) squadra->ResettaGiocatori();
}

void ControllerCalcio::FermaPalla() const {
    pallaRigid->setKinematic().setAngularVelocity(0).setVelocity({});
}

void ControllerCalcio::AttivaPalla() const {
    palla->setPosition({});
    pallaRigid->setKinematic(false);
}

void ControllerCalcio::Vittoria() {
    if (vinto) return;
    vinto = true;
    Play(suonoTriploFischio);
    FermaPalla();
    const Giocatore vincitore = punteggioRosso < punteggioBlu ? Giocatore::BLU : Giocatore::ROSSO;
    controller->Vittoria(vincitore);
}

}  // namespace brenvale::football
