#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// Draws towards its node, in every physics step, each dynamic 2D body of `layers` that has a collider
/// within `radius` of it: a black hole, a whirlpool. Hide the node to stop the pull.
class Attractor : public Component {
public:
    /// The pull, as an acceleration towards the node in world units per second squared, the same for light
    /// and heavy bodies. Larger drags them in faster.
    float strength = 6;
    /// World units from the node. Larger reaches bodies farther off; beyond it nothing is pulled.
    float radius = 3;
    /// The layers of the colliders whose bodies are pulled.
    LayerMask layers;
    /// The strength and the radius are those at the node's scale 1, and shrink and grow with it: a hole that
    /// opens by growing from nothing pulls only as far as it shows, and not at all at scale 0.
    bool followsScale = false;

    void onPhysicsStep() override;
};

}  // namespace brenvale
