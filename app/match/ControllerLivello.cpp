/*
 * Runs the scoring of a match from the countdown to the verdict. Avvio copies the settings of the
 * shared Controller, works out the computer's first strength and starts the countdown, whose end
 * calls Inizializza. The point methods go through CambiaPunteggio, which stores the score, shows
 * it and may move the strength with it. The winner reaches the Controller through Vittoria, and
 * `vinto` then blocks both point methods and a second verdict.
 */
#include "app/match/ControllerLivello.h"

#include <algorithm>

#include "app/shell/Controller.h"
#include "engine/math/Random.h"

namespace brenvale {

void ControllerLivello::Avvio() {
    controller = Controller::Instance();
    controller->ChiudiTurni();
    CPU = controller->CPU;
    impostazioneDifficolta = controller->impostazioneDifficolta;
    // The level must be copied first, since it picks the range. With both scores at 0 the strength
    // starts in the middle: 0.25 for an Easy range of 0.1 to 0.4.
    CalcolaDifficolta();
    SetControlliCPU();
    controller->AttivaCoolDown(callback(this, &ControllerLivello::Inizializza));
}

void ControllerLivello::Inizializza() {
    inizializzato = true;
    canTap = true;
}

void ControllerLivello::Vittoria(Giocatore giocatore, float tempoAttesa) {
    if (vinto) return;
    controller->vinto = true;
    // Set ahead of the verdict, so a second call, even during the wait, returns at the top and
    // cannot change the winner.
    vinto = true;
    canTap = false;
    if (tempoAttesa == 0) {
        controller->Vittoria(giocatore);
    } else {
        startRoutine(VittoriaDopo(giocatore, tempoAttesa));
    }
}

Routine ControllerLivello::VittoriaDopo(Giocatore giocatore, float tempoAttesa) const {
    co_await seconds(tempoAttesa);
    controller->Vittoria(giocatore);
}

bool ControllerLivello::AumentaPunteggioGiocatore(Giocatore giocatore, int puntiDaAggiungere,
                                                  bool chiamaCallbackVittoriaAutomatica,
                                                  const CallbackVittoria& callbackVittoria,
                                                  float tempoAttesaVittoria,
                                                  TipoCalcoloDifficolta tipoCalcoloDifficolta) {
    if (vinto) return true;
    CambiaPunteggio(giocatore, GetPunteggioGiocatore(giocatore) + puntiDaAggiungere, tipoCalcoloDifficolta);
    if (GetPunteggioGiocatore(giocatore) < punteggioPerVincere) return false;
    // With the automatic victory off, `vinto` stays false unless the callback sees to it, so later
    // points still count and can bring the side here again.
    if (chiamaCallbackVittoriaAutomatica) Vittoria(giocatore, tempoAttesaVittoria);
    if (callbackVittoria) callbackVittoria(giocatore);
    return true;
}

bool ControllerLivello::DiminuisciPunteggioGiocatore(Giocatore giocatore, int puntiDaTogliere,
                                                     bool chiamaCallbackVittoriaAutomatica,
                                                     const CallbackVittoria& callbackVittoria,
                                                     float tempoAttesaVittoria,
                                                     TipoCalcoloDifficolta tipoCalcoloDifficolta,
                                                     bool invertiCondizioneVittoria) {
    if (vinto) return true;
    // The floor keeps a large loss from going below 0: 1 point less 3 gives 0, which the next test
    // takes as run out.
    CambiaPunteggio(giocatore, std::max(GetPunteggioGiocatore(giocatore) - puntiDaTogliere, 0),
                    tipoCalcoloDifficolta);
    if (GetPunteggioGiocatore(giocatore) > 0) return false;
    const Giocatore vincitore = invertiCondizioneVittoria ? Inverso(giocatore) : giocatore;
    if (chiamaCallbackVittoriaAutomatica) Vittoria(vincitore, tempoAttesaVittoria);
    if (callbackVittoria) callbackVittoria(vincitore);
    return true;
}

void ControllerLivello::CambiaPunteggio(Giocatore giocatore, int punteggio,
                                        TipoCalcoloDifficolta tipoCalcoloDifficolta) {
    (IsRosso(giocatore) ? punteggioRosso : punteggioBlu) = punteggio;
    controller->Punto(giocatore, punteggio);
    // Comes after the score is stored, because the elastic strength reads both scores afresh.
    if (tipoCalcoloDifficolta != TipoCalcoloDifficolta::Nessuno) CalcolaDifficolta(tipoCalcoloDifficolta);
}

Giocatore ControllerLivello::GetGiocatoreConPunteggioMaggiore() const {
    return punteggioBlu > punteggioRosso ? Giocatore::BLU : Giocatore::ROSSO;
}

void ControllerLivello::CalcolaDifficolta(TipoCalcoloDifficolta tipoCalcoloDifficolta) {
    const Vec2 range = PrendiIntervalloDifficolta();
    float strength = difficoltaCalcolata;
    if (tipoCalcoloDifficolta == TipoCalcoloDifficolta::Elastico) {
        const int fullLead = std::max(differenzaDiPunteggioPerEstremiDifficolta, 1);
        const float lead = static_cast<float>(GetDifferenzaPunteggi()) / static_cast<float>(fullLead);
        // Turns a lead of -1..1 into a place of 0..1 along the range. With red 3 to 1 up on Medium
        // and a full lead of 5, the lead is 0.4, the place 0.7 and the strength 0.5 + 0.7 * 0.25 =
        // 0.675. A larger lead relies on lerp to stop at the range's end.
        strength = lerp(range.x, range.y, (lead + 1) / 2);
    } else if (tipoCalcoloDifficolta == TipoCalcoloDifficolta::Casuale) {
        strength = Random::range(range.x, range.y);
    }
    ImpostaDifficolta(strength);
}

Vec2 ControllerLivello::PrendiIntervalloDifficolta() const {
    switch (impostazioneDifficolta) {
        case Difficolta::Easy: return intervalloDifficoltaEasy;
        case Difficolta::Medium: return intervalloDifficoltaMedium;
        case Difficolta::Hard: return intervalloDifficoltaHard;
    }
    return {};
}

void ControllerLivello::ImpostaDifficolta(float valore) {
    difficoltaCalcolata = valore;
    difficoltaCalcolataInversa = 1 - valore;
}

void ControllerLivello::SetControlliCPU(bool valore) const {
    if (controlliGiocatoreCPU) controlliGiocatoreCPU->setActive(valore);
}

}  // namespace brenvale
