#pragma once

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::sumo {

class Sumoka;

/// Rounds of pushing: a wrestler shoved past its own end line loses the round, and the first side to take
/// `vittorieNecessarie` rounds wins. Against the computer, blue taps faster the further back it is pushed.
class ControllerSumo : public ControllerLivello {
public:
    /// The two wrestlers.
    Ref<Sumoka> sumokaRosso;
    Ref<Sumoka> sumokaBlu;
    /// The end lines, by their world y: blue loses past the north one, red past the south one. North must
    /// lie above south.
    Ref<Node> limiteNord;
    Ref<Node> limiteSud;
    /// Shown with its appear transition as the wrestlers go back to their marks.
    Ref<Node> flash;
    AudioClip suonoFischio;
    /// Rounds that a side must win to take the match; more makes the match longer.
    int vittorieNecessarie = 3;
    /// Seconds between new draws of the computer's rhythm; more keeps each mood for longer.
    float sogliaCambioRitmo = 3;
    /// With the side that took the bout, for what is only seen.
    Event<Giocatore> eventoOnPunto;

    // Run-time.

    /// World units from the south line up to the north one.
    float distanzaTraLimiti = 0;
    /// World units from blue's pivot to the south line.
    float distanzaTraNordSumoka = 0;
    /// The computer taps every 1 - this seconds.
    float difficolta = 1;
    /// Added to the computer's strength; drawn afresh every `sogliaCambioRitmo` seconds.
    float modificatoreDifficolta = 0;
    float timerCPU = 0;
    float timerCambioRitmo = 0;

    void Avvio() override;
    /// Opens the round; also at the end of each round's countdown.
    void Inizializza() override;
    /// The side has won a round.
    void Punto(Giocatore giocatore);
    void VittoriaSumo(Giocatore giocatore);
    /// The next round: the wrestlers back at their marks and the countdown again.
    void Resetta();

    void onFrame() override;

private:
    void ControllaRound();
    void RitmoCPU();
};

}  // namespace brenvale::sumo
