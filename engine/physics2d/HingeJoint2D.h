#pragma once

#include <optional>

#include "engine/physics2d/Joint2D.h"

namespace brenvale {

/// Pins a dynamic body at its anchor, so that it can only turn. Moving the node by its transform carries the
/// pin along. Angles are in degrees, anticlockwise, from the pose the body has in its first physics step.
class HingeJoint2D : public Joint2D {
public:
    struct Limits {
        float lower = 0;
        float upper = 0;
    };

    /// Pins the body to another one instead of the world.
    HingeJoint2D& connect(Ref<Body2D> body);

    const std::optional<Limits>& limits() const { return limits_; }
    HingeJoint2D& setLimits(float lower, float upper);

    /// The motor turns the body at a speed in degrees per second, as far as its torque allows; with a torque
    /// of 0 there is no motor. A flipper of mass 1 and length 2 wants a torque of some thousands.
    HingeJoint2D& setMotor(float speed, float maxTorque);
    float motorSpeed() const { return motorSpeed_; }
    HingeJoint2D& setMotorSpeed(float speed);
    float maxMotorTorque() const { return maxMotorTorque_; }

    /// From -180 to 180.
    float angle() const;
    /// Takes the present pose as angle 0, unless one was taken before. The first physics step does this.
    void fixRestAngle();

private:
    float relativeAngle() const;

    std::optional<float> restAngle_;
    std::optional<Limits> limits_;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 0;
};

}  // namespace brenvale
