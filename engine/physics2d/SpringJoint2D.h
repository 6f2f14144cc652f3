#pragma once

#include "engine/physics2d/Joint2D.h"

namespace brenvale {

/// A spring from its anchor to a point of another body. It is slack until it is connected.
class SpringJoint2D : public Joint2D {
public:
    /// The point is in the space of the other body's node.
    SpringJoint2D& connect(Ref<Body2D> body, Vec2 connectedAnchor = {});
    void disconnect() { setConnectedBody({}); }
    Vec2 connectedAnchor() const { return connectedAnchor_; }

    /// The length at rest.
    float distance() const { return distance_; }
    SpringJoint2D& setDistance(float distance);
    /// Swings per second, whatever the masses.
    float frequency() const { return frequency_; }
    SpringJoint2D& setFrequency(float frequency);
    /// 0 swings for ever; 1 settles without overshooting.
    float dampingRatio() const { return dampingRatio_; }
    SpringJoint2D& setDampingRatio(float ratio);

private:
    Vec2 connectedAnchor_;
    float distance_ = 1;
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

}  // namespace brenvale
