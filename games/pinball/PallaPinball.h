#pragma once

#include "engine/scene/Node.h"

namespace brenvale::pinball {

/// Marks the ball.
class PallaPinball : public Component {
public:
    /// The ball's node.
    Ref<Node> myTransform;

    void onCreate() override { myTransform = node(); }
};

}  // namespace brenvale::pinball
