#pragma once

#include "engine/scene/Node.h"

namespace brenvale::robot_arena {

/// Ends a shot at the far wall, so that it does not fly on into the crowd.
class BurstsOnWall : public Component {
public:
    void onLateFrame() override;
};

}  // namespace brenvale::robot_arena
