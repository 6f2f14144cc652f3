#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// Dresses the controller's two lines while a person pulls. Its node must be shown only meanwhile.
class AimGuide : public Component {
public:
    /// The rules, whose aim it shows.
    Ref<ControllerPool> match;
    /// The cue ball's outline at the end of the aiming line.
    Ref<Node> ghost;
    /// On the ball that will be struck, pointing the way that it will go.
    Ref<Node> arrow;
    /// In the outline, when striking that ball would be a foul.
    Ref<Node> cross;
    /// Under the finger.
    Ref<Node> handle;

    void onLateFrame() override;

private:
    Ref<Body2D> ballTouching(Vec2 centre) const;
};

}  // namespace brenvale::pool
