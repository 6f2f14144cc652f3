#pragma once

#include "engine/scene/Node.h"

namespace brenvale::robot_arena {

/// A cannon's shot: it flies along its up axis until a robot stops it or its time is up.
class ProiettileTorrettaCannone : public Component {
public:
    /// World units a second; more gives less time to dodge.
    float velocita = 0;
    Ref<Node> ombra;
    Vec3 offset;

    /// Seconds since it was fired; it goes after its life.
    float timerVita = 0;

    void onFrame() override;
};

}  // namespace brenvale::robot_arena
