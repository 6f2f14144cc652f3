#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/BasicCollider.h"

namespace brenvale {

class Body2D;

namespace physics {
class ShapeBuilder2D;
}

/// The base of the 2D shapes. BasicCollider has the rules, and the trigger, offset, material and layer
/// settings. A shape always lies flat, at its node's z, even when the node is tilted out of the plane.
class Collider2D : public BasicCollider<Collider2D, Vec2> {
public:
    /// The nearest enabled body on this node or above it, if any.
    Ref<Body2D> body() const;

    /// Tells the simulation what the shape is.
    virtual void describe(physics::ShapeBuilder2D& builder) const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace brenvale
