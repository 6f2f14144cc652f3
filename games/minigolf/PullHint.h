#pragma once

#include "engine/render/SpriteRenderer.h"
#include "games/minigolf/ControllerMinigolf.h"

namespace brenvale::minigolf {

/// On a person's first shots, a hand shows how to pull back from the ball, away from the hole.
class PullHint : public Component {
public:
    /// The rules, whose pull it shows.
    Ref<ControllerMinigolf> match;
    /// Clear at first; its pivot is the fingertip.
    Ref<SpriteRenderer> hand;
    /// It shows until this many shots have been played.
    int shotsShown = 2;

    void onFrame() override;

private:
    float clock_ = 0;
};

}  // namespace brenvale::minigolf
