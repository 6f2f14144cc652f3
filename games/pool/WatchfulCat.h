#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// Sleeps while the table is quiet, starts at each shot, and follows the cue ball with its head.
class WatchfulCat : public Component {
public:
    /// The rules, the picture of the cat's head, and its faces asleep and awake.
    Ref<ControllerPool> match;
    Ref<SpriteRenderer> head;
    Sprite asleep;
    Sprite awake;

    void onFrame() override;

private:
    bool isAwake_ = false;
    float tilt_ = 0;
};

}  // namespace brenvale::pool
