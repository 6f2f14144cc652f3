#pragma once

#include <vector>

#include "games/football/ControllerCalcio.h"

namespace brenvale::football {

class GiocatoreCalcio;

/// One side's three players, who all run the way its one stick points. Against the computer, blue's chase
/// the ball by themselves.
class SquadraCalcio : public Component {
public:
    /// The rules, the side that the team plays for, and its players.
    Ref<ControllerCalcio> controller;
    Giocatore giocatore = Giocatore::ROSSO;
    std::vector<Ref<GiocatoreCalcio>> giocatoriSquadra;
    /// One a player, in order, multiplying its running force and its top speed; more makes that player
    /// quicker. Each must be above 0.
    std::vector<float> modificatoriGiocatori{1, 1, 1};

    /// The stick's events.
    void JoystickOnKeep(Vec2 direzione) const;
    void JoystickOnRelease() const;
    void ResettaGiocatori() const;

    void onFirstFrame() override;
    void onFrame() override;

private:
    bool IsCPU() const;
};

}  // namespace brenvale::football
