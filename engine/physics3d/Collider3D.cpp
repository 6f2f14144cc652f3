/*
 * Looks up the body that a collider belongs to, and keeps the collider in the simulation's
 * registry while it is enabled.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/physics3d/internal/Simulation3D.h"

namespace brenvale {

Ref<Body3D> Collider3D::body() const {
    return physics::bodyAbove<Body3D>(*this);
}

void Collider3D::onEnable() {
    physics::Simulation3D::current().registry().add(*this);
}

void Collider3D::onDisable() {
    physics::Simulation3D::current().registry().remove(*this);
}

}  // namespace brenvale
