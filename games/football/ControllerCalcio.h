#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/WorldText.h"

namespace brenvale::football {

class SquadraCalcio;

/// A timed match of three against three. The side ahead when the clock runs out wins; on a tie the next
/// goal does.
class ControllerCalcio : public ControllerLivello {
public:
    /// The ball.
    Ref<Node> palla;
    /// Taken from `palla` on the first frame.
    Ref<Body2D> pallaRigid;
    /// The seconds left.
    Ref<WorldText> scrittaSecondi;
    std::vector<Ref<SquadraCalcio>> squadre;
    AudioClip suonoFischio;
    AudioClip suonoOvazione;
    AudioClip suonoTriploFischio;
    /// Seconds of play; more makes a longer match.
    int tempoMatch = 60;

    /// Seconds left, shown by `scrittaSecondi`.
    int timerMatch = 0;
    /// Scaled seconds towards the next tick of the clock.
    float timerAggiornamento = 0;
    /// The clock runs. It stops for good at 0.
    bool matchInCorso = false;
    bool isScoringGoal = false;

    void Avvio() override;
    void Inizializza() override;

    /// The side scored, unless a goal is being celebrated already.
    void Goal(Giocatore giocatore);
    void FermaPalla() const;
    /// Back on the centre spot, and in play.
    void AttivaPalla() const;
    /// Ends the match once, for the side ahead (red on a tie).
    void Vittoria();
    using ControllerLivello::Vittoria;

    void onFrame() override;

private:
    Routine RoutineGoal(Giocatore giocatore);
    void ResettaSquadre() const;
};

}  // namespace brenvale::football
