#pragma once

#include <array>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::air_hockey {

class HockeyPaddle;

/// Counts the goals and serves. The computer starts every rally at its best and tires with each hard hit.
class ControllerHockey : public ControllerLivello {
public:
    enum Limite { kAlto, kDestro, kBasso, kSinistro, kMezzo, kNumeroLimiti };

    /// Markers for the four edges and the centre line.
    std::array<Ref<Node>, kNumeroLimiti> limitiCampo;
    Ref<Node> posizioneTurnoGiocatoreRosso;
    Ref<Node> posizioneTurnoGiocatoreBlu;
    Ref<Node> posizionePaddleRossoIniziale;
    Ref<Node> posizionePaddleBluIniziale;
    AudioClip suonoFischio;
    Ref<Node> puck;
    Ref<HockeyPaddle> paddleRosso;
    Ref<HockeyPaddle> paddleBlu;
    /// The hard hits over which the computer's strength falls from the top of its range towards the bottom;
    /// at least 1. More keeps the computer strong through longer rallies.
    int collisioniMatchPerDifficoltaMinima = 1;
    /// With the scorer, for what is only seen.
    Event<Giocatore> eventoOnPunto;

    /// The side whose serve was set up last.
    Giocatore turno = Giocatore::ROSSO;
    /// Hard hits since the serve.
    int collisioniMatch = 0;

    void Avvio() override;
    void Punto(Giocatore giocatore);
    void PuckCollisione();
    /// The serve after a goal; the sides take it in turn, whoever scored.
    void Resetta();

private:
    void ImpostaCollisioni(int collisioni);
};

}  // namespace brenvale::air_hockey
