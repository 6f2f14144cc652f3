/*
 * Links a 2D body to its node and to the current Simulation2D. Positions are read from and written
 * to the node, while moves and pushes are handed to the base class. The body is known to the
 * simulation only between onEnable and onDisable.
 */
#include "engine/physics2d/Body2D.h"

#include "engine/physics2d/internal/Simulation2D.h"

namespace brenvale {

using physics::Simulation2D;

Vec2 Body2D::position() const {
    return node().position().xy();
}

// Keeps the node's z, so a teleport in the plane does not change its depth.
Body2D& Body2D::setPosition(Vec2 position) {
    node().setPosition({position, node().position().z});
    return *this;
}

// The request also carries the node's local position at the time of the call. A teleport made
// afterwards cancels the move.
void Body2D::movePosition(Vec2 target) {
    requestMove({target, node().localPosition()});
}

Vec2 Body2D::centerOfMass() const {
    return Simulation2D::current().massShapeOf(*this).center.xy();
}

Vec2 Body2D::worldCenterOfMass() const {
    return Simulation2D::poseOf(*this).toWorld(centerOfMass()).xy();
}

void Body2D::addForceAt(Vec2 force, Vec2 point, ForceMode mode) {
    // Both values are checked before anything is pushed, so a bad point does not leave a push
    // without its turn.
    if (!physics::acceptFinite(force, "force") || !physics::acceptFinite(point, "point of force")) return;
    push(force / mass(), Simulation2D::current().turnOf(*this, force, point), mode);
}

Body2D& Body2D::lockRotation(bool locked) {
    // The body is woken so that one at rest responds to the new lock.
    rotationLocked_ = locked;
    return wake();
}

Body2D& Body2D::lockPosition(bool x, bool y) {
    xLocked_ = x;
    yLocked_ = y;
    return wake();
}

void Body2D::onEnable() {
    Simulation2D::current().registry().add(*this);
}

void Body2D::onDisable() {
    Simulation2D::current().remove(*this);
}

}  // namespace brenvale
