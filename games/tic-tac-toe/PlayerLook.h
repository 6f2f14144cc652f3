#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::tic_tac_toe {

class ControllerTris;

/// A player at one end of the board, which bobs eagerly while its side is to move, blinks, leaps for joy at
/// a win and sinks at a loss. It only watches the rules.
class PlayerLook : public Component {
public:
    /// The rules, and the side that it plays.
    Ref<ControllerTris> match;
    Giocatore side = Giocatore::ROSSO;
    /// What bobs and leaps.
    Ref<Node> body;
    Ref<Node> eyes;
    Ref<Node> shutEyes;

    void onFrame() override;

private:
    float clock_ = 0;
};

}  // namespace brenvale::tic_tac_toe
