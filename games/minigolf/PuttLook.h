#pragma once

#include <vector>

#include "engine/content/AudioClip.h"
#include "games/minigolf/ControllerMinigolf.h"

namespace brenvale::minigolf {

/// The click of the putter as a shot is struck, and the ball's little jump.
class PuttLook : public Component {
public:
    /// The rules, and the sounds of a putt, one at random.
    Ref<ControllerMinigolf> match;
    std::vector<AudioClip> putts;
    /// The ball's picture.
    Ref<Node> ball;

    void onFrame() override;

private:
    bool wasRolling_ = false;
};

}  // namespace brenvale::minigolf
