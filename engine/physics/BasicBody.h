#pragma once

#include <optional>

#include "engine/physics/BodyType.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Validation.h"
#include "engine/scene/Component.h"

namespace brenvale {

namespace physics {
template <class Space>
class Motion;
}

/// What Body2D and Body3D have in common. A body moves its node and owns the colliders on it and below it.
/// A new one is dynamic, of mass 1, with no drag and full gravity.
///
/// Everything may be set at any time, also while the node is hidden. Writing the node's transform teleports
/// the body and keeps its velocity. Collision is always continuous: fast bodies need no special setting.
/// `Spin` is the type of an angular velocity, in degrees per second.
template <class Self, class Vector, class Spin>
class BasicBody : public Component {
public:
    BodyType type() const { return type_; }
    bool isDynamic() const { return type_ == BodyType::Dynamic; }
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    Self& setType(BodyType type) {
        if (type == type_) return self();
        if (type == BodyType::Static || Self::kStopsOnTypeChange) stop();
        type_ = type;
        return wake();
    }
    /// False makes the body dynamic.
    Self& setKinematic(bool kinematic = true) {
        return setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    }

    /// The colliders' size has no effect on it.
    float mass() const { return mass_; }
    Self& setMass(float mass) {
        if (physics::acceptPositive(mass, "mass")) mass_ = mass;
        return self();
    }

    /// Per second: a drag of 1 takes about two thirds of the speed away in a second.
    float drag() const { return drag_; }
    Self& setDrag(float drag) {
        if (physics::acceptNotNegative(drag, "drag")) drag_ = drag;
        return self();
    }
    float angularDrag() const { return angularDrag_; }
    Self& setAngularDrag(float drag) {
        if (physics::acceptNotNegative(drag, "angular drag")) angularDrag_ = drag;
        return self();
    }

    /// 0 for a table seen from above; negative falls upwards.
    float gravityScale() const { return gravityScale_; }
    Self& setGravityScale(float scale) {
        if (scale == gravityScale_ || !physics::acceptFinite(scale, "gravity scale")) return self();
        gravityScale_ = scale;
        return wake();
    }

    /// Used by those of the body's colliders that have no material of their own.
    PhysicsMaterial material() const { return material_; }
    Self& setMaterial(PhysicsMaterial material) {
        material_ = material;
        return self();
    }

    /// Along the node's own axes, in world units. Until it is set, the middle of the solid colliders is used.
    Self& setCenterOfMass(Vector offset) {
        if (physics::acceptFinite(offset, "centre of mass")) centerOfMass_ = offset;
        return wake();
    }

    /// A body that has all but stopped falls asleep, with a velocity of exactly zero, until it is disturbed.
    bool canSleep() const { return canSleep_; }
    Self& setCanSleep(bool canSleep) {
        canSleep_ = canSleep;
        return wake();
    }

    /// World units per second.
    Vector velocity() const { return velocity_; }
    float speed() const { return velocity_.length(); }
    Self& setVelocity(Vector velocity) {
        if (type_ != BodyType::Static && physics::acceptFinite(velocity, "velocity")) velocity_ = velocity;
        return wake();
    }
    Spin angularVelocity() const { return angularVelocity_; }
    Self& setAngularVelocity(Spin degreesPerSecond) {
        if (type_ != BodyType::Static && physics::acceptFinite(degreesPerSecond, "angular velocity")) {
            angularVelocity_ = degreesPerSecond;
        }
        return wake();
    }
    /// Zeroes both velocities and forgets the forces that have not acted yet.
    Self& stop() {
        velocity_ = pendingAcceleration_ = Vector{};
        angularVelocity_ = pendingAngularAcceleration_ = Spin{};
        return self();
    }

    /// Pushes the centre of mass. Only a dynamic body responds.
    void addForce(Vector force, ForceMode mode = ForceMode::Force) {
        if (physics::acceptFinite(force, "force")) push(force / mass_, Spin{}, mode);
    }

protected:
    struct Move {
        Vector target;
        /// The node's local position at the time: a later teleport cancels the move.
        Vec3 from;
    };

    /// Takes a force and its torque, already divided by the mass and by the moment of inertia.
    void push(Vector linear, Spin angular, ForceMode mode) {
        if (!isDynamic()) return;
        const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
        const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
        const float factor = ignoresMass ? mass_ : 1;
        (atOnce ? velocity_ : pendingAcceleration_) += linear * factor;
        (atOnce ? angularVelocity_ : pendingAngularAcceleration_) += angular * factor;
        wake();
    }

    void requestMove(Move move) {
        if (physics::acceptFinite(move.target, "position")) move_ = move;
    }

    Self& wake() {
        disturbed_ = true;
        return self();
    }

private:
    template <class Space>
    friend class physics::Motion;

    Self& self() { return static_cast<Self&>(*this); }

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    PhysicsMaterial material_;
    std::optional<Vector> centerOfMass_;
    bool canSleep_ = true;

    Vector velocity_{};
    Spin angularVelocity_{};
    Vector pendingAcceleration_{};
    Spin pendingAngularAcceleration_{};
    std::optional<Move> move_;
    bool disturbed_ = true;
};

}  // namespace brenvale
