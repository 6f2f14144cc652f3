#pragma once

#include <vector>

#include "engine/physics/internal/Registry.h"

namespace brenvale::physics {

/// Which ways a body may move and turn: 1 for a free axis, 0 for a locked one.
struct Freedom {
    Vec3 linear = Vec3::one();
    Vec3 angular = Vec3::one();
};

/// Carries a body's motion into a step and out of it. Forces and drag are applied here rather than by the
/// libraries, so that their figures are exact however many substeps the solver takes.
template <class Space>
class Motion {
public:
    using Body = typename Space::Body;

    /// Four units a step. A ball squeezed between two bouncy walls would otherwise gain speed without end.
    static constexpr float kMaxSpeed = 240;

    static void refreshMass(Rigid<Space>& rigid) {
        if (rigid.massIsStale) measure(rigid);
        if (rigid.body && rigid.body->centerOfMass_) rigid.massShape.center = *rigid.body->centerOfMass_;
    }

    /// For a body that is not in the simulation.
    static Vec3 authoredCenter(const Body& body) {
        return body.centerOfMass_.value_or(typename Space::Vector{});
    }

    static void begin(Rigid<Space>& rigid, Vec3 worldGravity) {
        Body& body = *rigid.body;
        rigid.poseBeforeStep = rigid.pose;
        rigid.velocity = rigid.spin = rigid.gravity = {};
        if (body.move_ && !identical(body.move_->from, rigid.node->localPosition())) body.move_.reset();

        if (body.isDynamic()) {
            accelerate(rigid, worldGravity);
        } else if (body.isKinematic() && !Body::kStopsOnTypeChange) {
            rigid.velocity = body.velocity_;
            rigid.spin = Space::fromSpin(body.angularVelocity_) * kDegToRad;
        }
        if (body.move_) aimAtTarget(rigid);

        rigid.disturbed |= body.disturbed_ || body.move_;
        body.disturbed_ = false;
        body.pendingAcceleration_ = {};
        body.pendingAngularAcceleration_ = {};
    }

    /// For a body that sits a step out: what was meant for that step is not kept for a later one.
    static void skip(Body& body) {
        body.pendingAcceleration_ = {};
        body.pendingAngularAcceleration_ = {};
        body.move_.reset();
    }

    /// Returns whether the body has moved.
    static bool end(Rigid<Space>& rigid) {
        Body& body = *rigid.body;
        if (body.move_) arrive(rigid);
        body.velocity_ = Space::toVector(rigid.velocity);
        body.angularVelocity_ = Space::toSpin(rigid.spin * kRadToDeg);
        return !identical(rigid.pose, rigid.poseBeforeStep);
    }

    static void writeToNode(Rigid<Space>& rigid) {
        rigid.node->setPosition(rigid.pose.position);
        if (!identical(rigid.pose.rotation, rigid.poseBeforeStep.rotation)) {
            rigid.node->setRotation(rigid.pose.rotation * rigid.tilt);
        }
        Registry<Space>::markWritten(rigid);
    }

private:
    static void measure(Rigid<Space>& rigid) {
        std::vector<MassShape> shapes;
        rigid.thickness = kInfinity;
        rigid.reach = 0;
        for (const Part<Space>* part : rigid.parts) {
            if (!part->isSolid()) continue;
            const Extent extent = part->geometry.extent();
            const Vec3 half = extent.size() / 2;
            shapes.push_back(part->geometry.massShape());
            rigid.thickness = std::min({rigid.thickness, half.x, half.y, half.z > 0 ? half.z : kInfinity});
            rigid.reach = std::max({rigid.reach, half.x, half.y, half.z});
        }
        rigid.massShape = merge(shapes);
        rigid.massIsStale = false;
    }

    static void accelerate(Rigid<Space>& rigid, Vec3 worldGravity) {
        const Body& body = *rigid.body;
        const Freedom freedom = Space::freedomOf(body);
        const Vec3 kept = freedom.linear * Space::keptByDrag(body.drag_);
        const Vec3 keptSpin = freedom.angular * Space::keptByDrag(body.angularDrag_);
        const auto spin = body.angularVelocity_ + body.pendingAngularAcceleration_ * kPhysicsStep;

        rigid.velocity = scale(Vec3(body.velocity_ + body.pendingAcceleration_ * kPhysicsStep), kept);
        rigid.velocity = clampLength(rigid.velocity, kMaxSpeed);
        rigid.spin = scale(Space::fromSpin(spin), keptSpin) * kDegToRad;
        // The solver adds gravity bit by bit, which keeps resting contacts calm.
        rigid.gravity = scale(worldGravity, kept) * body.gravityScale_;
    }

    static void aimAtTarget(Rigid<Space>& rigid) {
        if (rigid.type() == BodyType::Static) return;
        rigid.velocity =
            Vec3(rigid.body->move_->target - Space::toVector(rigid.pose.position)) / kPhysicsStep;
        rigid.gravity = {};
    }

    static void arrive(Rigid<Space>& rigid) {
        Body& body = *rigid.body;
        if (body.isKinematic())
            rigid.pose.position = Space::withDepthOf(body.move_->target, rigid.pose.position);
        rigid.velocity = {};
        body.move_.reset();
    }
};

}  // namespace brenvale::physics
