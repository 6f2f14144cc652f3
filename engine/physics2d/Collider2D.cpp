/*
 * Registers a 2D collider with the current simulation while it is enabled, and finds its body.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/internal/Simulation2D.h"

namespace brenvale {

// The body is looked up on each call.
Ref<Body2D> Collider2D::body() const {
    return physics::bodyAbove<Body2D>(*this);
}

void Collider2D::onEnable() {
    physics::Simulation2D::current().registry().add(*this);
}

void Collider2D::onDisable() {
    physics::Simulation2D::current().registry().remove(*this);
}

}  // namespace brenvale
