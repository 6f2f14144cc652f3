#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// Until the break, a hand shows how to pull back from the cue ball.
class PullHint : public Component {
public:
    /// The rules, whose pull it shows.
    Ref<ControllerPool> match;
    /// A child, clear at first, whose pivot is the fingertip.
    Ref<SpriteRenderer> hand;

    void onFrame() override;

private:
    float clock_ = 0;
};

}  // namespace brenvale::pool
