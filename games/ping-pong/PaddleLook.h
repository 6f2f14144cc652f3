#pragma once

#include "games/ping-pong/Racchetta.h"

namespace brenvale::ping_pong {

/// Leans a paddle's picture about its blade, as a wrist would, and flicks it at each stroke.
class PaddleLook : public Component {
public:
    /// The paddle that it dresses.
    Ref<Racchetta> paddle;
    /// Pulses round the handle until a finger first moves the paddle.
    Ref<Node> gripHint;

    void showStroke();

    void onFirstFrame() override { start_ = paddle->node().position(); }
    void onLateFrame() override;

private:
    Vec3 start_;
    float lean_ = 0;
    /// Falls from 1 to 0 after a stroke.
    float flick_ = 0;
};

}  // namespace brenvale::ping_pong
