/*
 * Passes a 3D body's settings and pushes on to its node and to the current simulation, which works
 * out the mass centre and the turning effect of a force.
 */
#include "engine/physics3d/Body3D.h"

#include "engine/physics3d/internal/Simulation3D.h"

namespace brenvale {

using physics::Simulation3D;

Vec3 Body3D::position() const {
    return node().position();
}

Body3D& Body3D::setPosition(Vec3 position) {
    node().setPosition(position);
    return *this;
}

void Body3D::movePosition(Vec3 target) {
    requestMove({target, node().localPosition()});
}

Vec3 Body3D::centerOfMass() const {
    return Simulation3D::current().massShapeOf(*this).center;
}

Vec3 Body3D::worldCenterOfMass() const {
    return Simulation3D::poseOf(*this).toWorld(centerOfMass());
}

void Body3D::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    // Both are checked before anything is pushed, so a bad point does not leave half a push. A
    // force of 10 on a mass of 2 goes in as 5.
    if (!physics::acceptFinite(force, "force") || !physics::acceptFinite(point, "point of force")) return;
    push(force / mass(), Simulation3D::current().turnOf(*this, force, point), mode);
}

Body3D& Body3D::lockPosition(Axes axes) {
    // Wakes the body so that a resting one responds to the new locks.
    lockedPosition_ = axes;
    return wake();
}

Body3D& Body3D::lockRotation(Axes axes) {
    lockedRotation_ = axes;
    return wake();
}

void Body3D::onEnable() {
    Simulation3D::current().registry().add(*this);
}

void Body3D::onDisable() {
    Simulation3D::current().remove(*this);
}

}  // namespace brenvale
