#pragma once

#include "app/match/ControllerLivello.h"

namespace brenvale::ping_pong {

class Racchetta;

/// Hands blue's paddle to the computer. The rally and the scoring are the ball's: see Pallina.
class ControllerPingPong : public ControllerLivello {
public:
    /// The two paddles.
    Ref<Racchetta> racchettaBlu;
    Ref<Racchetta> racchettaRossa;
    /// The computer's paddle stays between the x of these two.
    Ref<Node> vincoloSX;
    Ref<Node> vincoloDX;

    void Avvio() override;
};

}  // namespace brenvale::ping_pong
