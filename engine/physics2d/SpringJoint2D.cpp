/*
 * Setters for a spring's settings, which store a new value when its check accepts it and keep the
 * old one otherwise.
 */
#include "engine/physics2d/SpringJoint2D.h"

namespace brenvale {

SpringJoint2D& SpringJoint2D::connect(Ref<Body2D> body, Vec2 connectedAnchor) {
    // The check comes first, so a refused anchor leaves the connected body as it was too.
    if (!physics::acceptFinite(connectedAnchor, "joint anchor")) return *this;
    setConnectedBody(body);
    connectedAnchor_ = connectedAnchor;
    return *this;
}

SpringJoint2D& SpringJoint2D::setDistance(float distance) {
    if (physics::acceptNotNegative(distance, "spring length")) distance_ = distance;
    return *this;
}

SpringJoint2D& SpringJoint2D::setFrequency(float frequency) {
    if (physics::acceptPositive(frequency, "spring frequency")) frequency_ = frequency;
    return *this;
}

SpringJoint2D& SpringJoint2D::setDampingRatio(float ratio) {
    if (physics::acceptNotNegative(ratio, "spring damping")) dampingRatio_ = ratio;
    return *this;
}

}  // namespace brenvale
