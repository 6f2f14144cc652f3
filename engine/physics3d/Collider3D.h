#pragma once

#include "engine/math/Vec3.h"
#include "engine/physics/BasicCollider.h"

namespace brenvale {

class Body3D;

namespace physics {
class ShapeBuilder3D;
}

/// The base of the 3D shapes. BasicCollider has the rules, and the trigger, offset, material and layer
/// settings.
class Collider3D : public BasicCollider<Collider3D, Vec3> {
public:
    /// The nearest enabled body on this node or above it, if any.
    Ref<Body3D> body() const;

    /// Tells the simulation what the shape is.
    virtual void describe(physics::ShapeBuilder3D& builder) const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace brenvale
