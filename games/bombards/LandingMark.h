#pragma once

#include "engine/scene/Node.h"

namespace brenvale::bombards {

class Bombarda;

/// Shows where the side's ball would land while its cannon charges, growing with the charge.
class LandingMark : public Component {
public:
    /// The bombard it watches.
    Ref<Bombarda> bombarda;
    /// The mark, hidden while the cannon is not charging.
    Ref<Node> segno;

    void onLateFrame() override;
};

}  // namespace brenvale::bombards
