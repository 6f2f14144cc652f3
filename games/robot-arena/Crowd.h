#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace brenvale::robot_arena {

/// Makes its node's children hop in their seats, each to its own beat.
class Crowd : public Component {
public:
    void onCreate() override;
    void onFrame() override;

private:
    std::vector<Vec3> seats_;
    float time_ = 0;
};

}  // namespace brenvale::robot_arena
