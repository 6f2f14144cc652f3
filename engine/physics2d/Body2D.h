#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/BasicBody.h"

namespace brenvale {

/// A rigid body in the x-y plane; BasicBody has its mass, drag, velocity and forces. It leaves its node's z
/// and any tilt out of the plane alone. Angles are anticlockwise. In each step drag divides the velocity by
/// 1 + drag × step.
class Body2D : public BasicBody<Body2D, Vec2, float> {
public:
    /// A kinematic 2D body keeps its velocity and travels with it.
    static constexpr bool kStopsOnTypeChange = false;

    /// The node's world position. Setting it teleports.
    Vec2 position() const;
    Body2D& setPosition(Vec2 position);
    /// Travels there during the next physics step, striking what is on the way, and is then at rest.
    void movePosition(Vec2 target);

    /// In the body's own frame, and in the world.
    Vec2 centerOfMass() const;
    Vec2 worldCenterOfMass() const;

    /// Pushes at a point of the world, which also turns the body.
    void addForceAt(Vec2 force, Vec2 point, ForceMode mode = ForceMode::Force);

    /// Locks hold a dynamic body against forces and collisions; the node can still be moved and turned.
    bool isRotationLocked() const { return rotationLocked_; }
    Body2D& lockRotation(bool locked = true);
    bool isXLocked() const { return xLocked_; }
    bool isYLocked() const { return yLocked_; }
    Body2D& lockPosition(bool x, bool y);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool rotationLocked_ = false;
    bool xLocked_ = false;
    bool yLocked_ = false;
};

}  // namespace brenvale
