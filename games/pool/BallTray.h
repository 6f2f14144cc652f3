#pragma once

#include "app/content/kit/ScoreWatch.h"
#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// Pops a ball into a side's tray for each of its points.
class BallTray : public Component {
public:
    /// The rules, and the side whose potted balls it holds.
    Ref<ControllerPool> match;
    Giocatore side = Giocatore::ROSSO;
    /// Hidden at first.
    std::vector<Ref<Node>> balls;

    void onFrame() override;

private:
    ScoreWatch score_;
};

}  // namespace brenvale::pool
