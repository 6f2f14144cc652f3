#pragma once

#include "games/basketball/ControllerBasket.h"

namespace brenvale::basketball {

/// One side's basket. A ball through it scores for the other side.
class Canestro : public Component {
public:
    /// The rules, which it tells of a basket, and the side that scores in it.
    Ref<ControllerBasket> controllerBasket;
    Giocatore giocatore = Giocatore::ROSSO;
    /// Where a scored ball is drawn to.
    Ref<Node> entrataPalla;
    AudioClip suonoBordo;
    /// Seconds for which the net still ignores the ball.
    float timerPallaInRete = 0;

    void PallaInRete();
    void ToccaBordo(const Contact3D& collisione) const;

    void onFrame() override;
};

}  // namespace brenvale::basketball
