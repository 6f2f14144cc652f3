#pragma once

#include "games/fishing/CannaDaPesca.h"

namespace brenvale::fishing {

/// Until a side's first fish, a hand shows what to do next: swipe while the hook is home, hold while it is
/// out.
class RodHint : public Component {
public:
    /// The rod whose cast it shows.
    Ref<CannaDaPesca> rod;
    /// Children, upright for the side.
    Ref<Node> swipe;
    Ref<Node> hold;

    void onFrame() override;
};

}  // namespace brenvale::fishing
