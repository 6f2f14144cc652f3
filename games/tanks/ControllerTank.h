#pragma once

#include "app/match/ControllerLivello.h"

namespace brenvale::tanks {

class Tank;

/// Shows each tank's lives as its side's score, and ends the match when one has none left.
class ControllerTank : public ControllerLivello {
public:
    /// The two tanks.
    Ref<Tank> tankBlu;
    Ref<Tank> tankRosso;
    /// Shaken on every hit.
    Ref<Node> telecamera;

    void Avvio() override;
    void Colpito(Tank& tank);

private:
    /// Where every shake ends, even one that starts in the middle of another.
    Vec3 riposoTelecamera_;
};

}  // namespace brenvale::tanks
