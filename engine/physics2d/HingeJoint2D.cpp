/*
 * Holds a hinge's settings and measures its angle. The angle is the body's turn relative to its
 * partner, less the rest angle that fixRestAngle stores.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include <algorithm>

#include "engine/physics2d/internal/Space2D.h"

namespace brenvale {
namespace {

// Flattening first takes out any tilt from the plane, so only the turn about z is left.
float flatAngle(const Node& node) {
    return physics::Space2D::flatten(node.rotation()).euler().z;
}

}  // namespace

HingeJoint2D& HingeJoint2D::connect(Ref<Body2D> body) {
    setConnectedBody(body);
    // The old rest angle was measured against the former partner.
    restAngle_.reset();
    return *this;
}

HingeJoint2D& HingeJoint2D::setLimits(float lower, float upper) {
    // The limits may come in either order: 30 and -30 are stored as -30 to 30.
    if (physics::acceptFinite(Vec2{lower, upper}, "hinge limit"))
        limits_ = {std::min(lower, upper), std::max(lower, upper)};
    return *this;
}

HingeJoint2D& HingeJoint2D::setMotor(float speed, float maxTorque) {
    // Torque and speed are judged separately, so one can be refused while the other is stored.
    if (physics::acceptNotNegative(maxTorque, "motor torque")) maxMotorTorque_ = maxTorque;
    return setMotorSpeed(speed);
}

HingeJoint2D& HingeJoint2D::setMotorSpeed(float speed) {
    if (physics::acceptFinite(speed, "motor speed")) motorSpeed_ = speed;
    return *this;
}

float HingeJoint2D::angle() const {
    return restAngle_ ? deltaAngle(*restAngle_, relativeAngle()) : 0;
}

void HingeJoint2D::fixRestAngle() {
    if (!restAngle_) restAngle_ = relativeAngle();
}

float HingeJoint2D::relativeAngle() const {
    return flatAngle(node()) - (connectedBody() ? flatAngle(connectedBody()->node()) : 0);
}

}  // namespace brenvale
