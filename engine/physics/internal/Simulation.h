#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/internal/Motion.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics/internal/Registry.h"
#include "engine/physics/internal/TriggerSweep.h"
#include "engine/scene/System.h"

namespace brenvale::physics {

/// One world's physics in one dimension. A step reads the nodes, lets the library's solver move the bodies in
/// as many substeps as the fastest needs, writes the nodes back and then calls the contact hooks.
template <class Space>
class Simulation : public System {
public:
    using Body = typename Space::Body;

    static Simulation& current() { return world().system<Simulation>(); }

    ~Simulation() override { dropSolver(); }

    Registry<Space>& registry() { return registry_; }

    void remove(Body& body) {
        absent_.emplace_back(body);
        registry_.remove(body);
        if (!registry_.hasBodies()) solverIsSpent_ = true;
    }

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity) {
        if (identical(gravity, gravity_) || !acceptFinite(gravity, "gravity")) return;
        gravity_ = gravity;
        for (const auto& rigid : registry_.rigids()) rigid->disturbed = true;
    }

    /// The body's centre of mass, in its own frame, and its inertia as they are now.
    MassShape massShapeOf(const Body& body) {
        Rigid<Space>* rigid = registry_.rigidOf(body);
        if (rigid == nullptr) return {.center = Motion<Space>::authoredCenter(body)};
        registry_.refresh();
        Motion<Space>::refreshMass(*rigid);
        return rigid->massShape;
    }

    static Pose poseOf(const Body& body) {
        return {body.node().position(), Space::flatten(body.node().rotation())};
    }

    /// The angular acceleration, in degrees, that a force at a point of the world gives the body.
    typename Space::Spin turnOf(const Body& body, Vec3 force, Vec3 point) {
        const MassShape shape = massShapeOf(body);
        const Pose pose = poseOf(body);
        const Vec3 torque = cross(pose.toLocal(point) - shape.center, pose.rotation.inverse() * force);
        const Vec3 turn{torque.x / shape.inertia.x, torque.y / shape.inertia.y, torque.z / shape.inertia.z};
        return Space::toSpin(pose.rotation * turn * (kRadToDeg / body.mass()));
    }

    void solvePhysicsStep() override {
        skipAbsent();
        if (registry_.isEmpty()) return;
        registry_.refresh();
        pairs_.forgetRetired();
        if (solverIsSpent_) dropSolver();
        registry_.purge();

        if (registry_.hasBodies()) simulate();
        triggers_.run(registry_, pairs_, TriggerSweep<Space>::Scope::Everything);
        closeStep();
        pairs_.dispatch();
    }

private:
    static constexpr int kMaxSubsteps = 48;

    void skipAbsent() {
        std::erase_if(absent_, [](const Ref<Body>& body) { return !body || body->isActiveAndEnabled(); });
        for (const Ref<Body>& body : absent_) Motion<Space>::skip(*body);
    }

    /// The libraries' order of work depends on their past, so each match gets a new solver and runs the same.
    void dropSolver() {
        for (const auto& rigid : registry_.rigids()) {
            rigid->native = {};
            rigid->reshaped = true;
        }
        solver_.reset();
        solverIsSpent_ = false;
    }

    void simulate() {
        if (!solver_) solver_ = std::make_unique<typename Space::Solver>(registry_, pairs_);
        for (const auto& rigid : registry_.rigids()) {
            Motion<Space>::refreshMass(*rigid);
            if (rigid->body) Motion<Space>::begin(*rigid, gravity_);
        }
        solver_->load();
        solveSubsteps();
        writeBack();
    }

    /// The length is chosen again after each substep, since a collision may have set something flying.
    void solveSubsteps() {
        for (float remaining = kPhysicsStep;;) {
            const int count = substepsFor(remaining);
            const float length = remaining / static_cast<float>(count);
            solver_->advance(length);
            if (count == 1) return;
            remaining -= length;
            placeBodyParts();
            triggers_.run(registry_, pairs_, TriggerSweep<Space>::Scope::Travelling);
        }
    }

    int substepsFor(float seconds) const {
        float needed = 0;
        for (const auto& rigid : registry_.rigids()) {
            if (rigid->type() == BodyType::Static) continue;
            const float overhang = std::max(0.0f, rigid->reach - rigid->thickness);
            const float speed = std::max(rigid->velocity.length(), rigid->spin.length() * overhang);
            needed = std::max(needed, speed * seconds / Space::safeTravel(rigid->thickness));
        }
        const int allowed = std::max(1, roundToInt(kMaxSubsteps * seconds / kPhysicsStep));
        return std::clamp(ceilToInt(needed), 1, allowed);
    }

    void placeBodyParts() {
        for (const auto& part : registry_.parts()) {
            if (part->rigid->body)
                part->worldExtent = Space::flatten(part->geometry.extent().placed(part->pose()));
        }
    }

    void writeBack() {
        moved_.clear();
        for (const auto& rigid : registry_.rigids()) {
            if (rigid->body && Motion<Space>::end(*rigid)) moved_.push_back(rigid.get());
        }
        placeBodyParts();
        for (Rigid<Space>* rigid : moved_) Motion<Space>::writeToNode(*rigid);
        // Writing a body drags along the bodies below it, which then have to be put back.
        while (rewriteDisplaced()) {
        }
    }

    bool rewriteDisplaced() {
        bool any = false;
        for (Rigid<Space>* rigid : moved_) {
            if (rigid->node->poseStamp() == rigid->stamp) continue;
            Motion<Space>::writeToNode(*rigid);
            any = true;
        }
        return any;
    }

    void closeStep() {
        for (const auto& rigid : registry_.rigids()) {
            rigid->teleported = rigid->disturbed = false;
            rigid->reshaped = rigid->reshaped && !solver_;
            rigid->hasTakenStep = true;
        }
    }

    Registry<Space> registry_;
    PairTracker<Space> pairs_;
    TriggerSweep<Space> triggers_;
    /// Exists only while there are bodies.
    std::unique_ptr<typename Space::Solver> solver_;
    bool solverIsSpent_ = false;
    Vec3 gravity_ = Space::kDefaultGravity;
    std::vector<Rigid<Space>*> moved_;
    /// Bodies that have been disabled or hidden.
    std::vector<Ref<Body>> absent_;
};

}  // namespace brenvale::physics
