#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// Pops a ball into a side's tray for each of its points.
class BallTray : public Component {
public:
    Ref<ControllerPool> match;
    Giocatore side = Giocatore::ROSSO;
    /// Hidden at first.
    std::vector<Ref<Node>> balls;

    void onFrame() override;

private:
    int shown_ = 0;
};

}  // namespace brenvale::pool
