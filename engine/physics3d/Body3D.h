#pragma once

#include "engine/math/Vec3.h"
#include "engine/physics/BasicBody.h"

namespace brenvale {

/// A choice among the world's axes: `Axes{.x = true, .z = true}`.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes all() { return {true, true, true}; }
};

/// A rigid body in space; BasicBody has its mass, drag, velocity and forces. The angular velocity is about
/// the world's axes. In each step drag multiplies the velocity by 1 − drag × step.
class Body3D : public BasicBody<Body3D, Vec3, Vec3> {
public:
    /// A kinematic 3D body stays where it is put, and is at rest when it becomes dynamic again.
    static constexpr bool kStopsOnTypeChange = true;

    /// The node's world position. Setting it teleports.
    Vec3 position() const;
    Body3D& setPosition(Vec3 position);
    /// Travels there during the next physics step, striking what is on the way, and is then at rest.
    void movePosition(Vec3 target);

    /// In the body's own frame, and in the world.
    Vec3 centerOfMass() const;
    Vec3 worldCenterOfMass() const;

    /// Pushes at a point of the world, which also turns the body.
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    /// Locks hold a dynamic body against forces and collisions; the node can still be moved and turned.
    Axes lockedPosition() const { return lockedPosition_; }
    Body3D& lockPosition(Axes axes);
    Axes lockedRotation() const { return lockedRotation_; }
    Body3D& lockRotation(Axes axes = Axes::all());

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Axes lockedPosition_;
    Axes lockedRotation_;
};

}  // namespace brenvale
