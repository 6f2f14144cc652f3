/*
 * Mirrors the scene's physics components in two lists of records that point at each other, rigids
 * and parts. Adding and removing only edit the lists and raise flags; `refresh` then takes new
 * poses into the rigids and gives each part an owner, a geometry and an extent. On the way it
 * marks rigids as teleported, reshaped or disturbed for the step to act on. `purge` must follow a
 * `refresh`, since the parts of a removed body point at its record until they have found another
 * owner.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/internal/Records.h"
#include "engine/scene/World.h"

namespace brenvale::physics {

/// The enabled bodies and colliders, in the order of their enabling, and where their nodes have put them.
///
/// Components only enter and leave. Everything else is noticed by `refresh`, and records are freed only by
/// `purge`, so callbacks may change anything while a list is being walked.
template <class Space>
class Registry {
public:
    using Body = typename Space::Body;
    using Collider = typename Space::Collider;
    using Rigids = std::vector<std::unique_ptr<Rigid<Space>>>;
    using Parts = std::vector<std::unique_ptr<Part<Space>>>;

    const Rigids& rigids() const { return rigids_; }
    const Parts& parts() const { return parts_; }
    bool isEmpty() const { return rigids_.empty() && parts_.empty(); }
    bool hasBodies() const { return !bodies_.empty(); }

    // Every part looks for its owner again at the next `refresh`, because the new body may stand
    // between a collider and the body it had.
    void add(Body& body) {
        if (!accept(!bodies_.contains(&body.node()), "second body on one node")) return;
        bodies_[&body.node()] = &addRigid(body.node(), &body);
        ownersAreStale_ = true;
    }

    void remove(const Body& body) {
        Rigid<Space>* rigid = rigidOf(body);
        if (rigid == nullptr) return;
        // Before `retire`, which clears the node that serves as the key here.
        bodies_.erase(rigid->node);
        retire(*rigid);
        ownersAreStale_ = true;
    }

    void add(Collider& collider) {
        Part<Space>& part = *parts_.emplace_back(std::make_unique<Part<Space>>());
        part.collider = &collider;
        part.id = ++lastId_;
    }

    void remove(const Collider& collider) {
        for (const auto& part : parts_) {
            if (part->collider != &collider) continue;
            detach(*part);
            part->collider = nullptr;
            hasRetired_ = true;
        }
    }

    /// Null for a body that is not enabled.
    Rigid<Space>* rigidOf(const Body& body) const {
        // The body is compared too: a refused second body shares its node with the accepted one,
        // and removing it must not retire the other's record.
        const auto found = bodies_.find(&body.node());
        return found != bodies_.end() && found->second->body == &body ? found->second : nullptr;
    }

    /// Catches up with whatever the game has done to nodes and colliders.
    void refresh() {
        for (const auto& rigid : rigids_) {
            if (rigid->node && rigid->node->poseStamp() != rigid->stamp) followNode(*rigid);
        }
        for (const auto& part : parts_) {
            if (part->collider) refresh(*part);
        }
        ownersAreStale_ = false;
    }

    void purge() {
        if (!hasRetired_) return;
        std::erase_if(parts_, [](const auto& part) { return part->collider == nullptr; });
        std::erase_if(rigids_, [](const auto& rigid) { return rigid->node == nullptr; });
        hasRetired_ = false;
    }

    /// Records that the node now stands where the simulation has put it.
    static void markWritten(Rigid<Space>& rigid) {
        rigid.nodePose = {rigid.node->position(), rigid.node->rotation()};
        rigid.stamp = rigid.node->poseStamp();
    }

private:
    /// Rounding makes a child seem to shift a little on its moving body, which must not rebuild its shape.
    static constexpr float kPlacementTolerance = 1e-4f;
    static constexpr float kWakeMargin = 0.1f;

    Rigid<Space>& addRigid(Node& node, Body* body) {
        Rigid<Space>& rigid = *rigids_.emplace_back(std::make_unique<Rigid<Space>>());
        rigid.node = &node;
        rigid.body = body;
        readPose(rigid);
        return rigid;
    }

    void retire(Rigid<Space>& rigid) {
        rigid.node = nullptr;
        rigid.body = nullptr;
        hasRetired_ = true;
    }

    static void readPose(Rigid<Space>& rigid) {
        markWritten(rigid);
        rigid.pose = {rigid.nodePose.position, Space::flatten(rigid.nodePose.rotation)};
        // Chosen so that `pose.rotation * tilt` gives back the node's full rotation.
        rigid.tilt = rigid.pose.rotation.inverse() * rigid.nodePose.rotation;
    }

    static void followNode(Rigid<Space>& rigid) {
        rigid.stamp = rigid.node->poseStamp();
        if (identical(rigid.nodePose, {rigid.node->position(), rigid.node->rotation()})) return;
        readPose(rigid);
        rigid.teleported = true;
        rigid.hasEverMoved = rigid.hasTakenStep;
    }

    void refresh(Part<Space>& part) {
        const bool moved = part.collider->node().poseStamp() != part.stamp;
        const bool adopted = (moved || ownersAreStale_ || !part.rigid) && findOwner(part);
        const bool changed = adopted || part.collider->revision() != part.revision;
        if (moved || changed) place(part, changed);
        refreshLayers(part);
    }

    Rigid<Space>* bodyAbove(const Collider& collider) const {
        if (bodies_.empty() || collider.isScenery()) return nullptr;
        for (const Node* node = &collider.node(); node != nullptr; node = node->parent().get()) {
            if (const auto found = bodies_.find(node); found != bodies_.end()) return found->second;
        }
        return nullptr;
    }

    /// Returns whether the owner changed.
    bool findOwner(Part<Space>& part) {
        Rigid<Space>* owner = bodyAbove(*part.collider);
        const bool standsAlone = part.rigid && part.rigid->node && !part.rigid->body;
        if (owner ? owner == part.rigid : standsAlone) return false;
        detach(part);
        part.rigid = owner ? owner : &addRigid(part.collider->node(), nullptr);
        part.rigid->parts.push_back(&part);
        return true;
    }

    void detach(Part<Space>& part) {
        if (part.rigid == nullptr) return;
        // Comes first, while the part still has the extent and the rigid that are needed to wake
        // its neighbours and its own rigid.
        wakeAround(part);
        std::erase(part.rigid->parts, &part);
        markReshaped(*part.rigid);
        if (part.rigid->body == nullptr) retire(*part.rigid);
        part.rigid = nullptr;
        // `wakeAround` follows the rigid of whatever overlaps, so a part without one must have no
        // extent left.
        part.worldExtent = {};
    }

    void place(Part<Space>& part, bool changed) {
        const Node& node = part.collider->node();
        part.stamp = node.poseStamp();
        const Mat4 placement = placementOn(part.pose(), Space::flatten(node.localToWorld()));
        const bool rebuilds = changed || !isSamePlacement(placement, part.placement);
        const bool disturbs = rebuilds || part.rigid->teleported;

        // Called on both sides of the rebuild: here with the old extent and trigger state, for
        // what leaned on the part, and below with the new ones, for what it now touches.
        if (disturbs) wakeAround(part);
        if (rebuilds) rebuild(part, placement);
        part.worldExtent = Space::flatten(part.geometry.extent().placed(part.pose()));
        if (disturbs) wakeAround(part);
    }

    static void rebuild(Part<Space>& part, const Mat4& placement) {
        // Must read `isTrigger` before it is overwritten below. Only a trigger that stays a
        // trigger leaves the rigid's shape and mass as they were.
        if (!part.isTrigger || !part.collider->isTrigger()) markReshaped(*part.rigid);
        part.placement = placement;
        part.revision = part.collider->revision();
        part.isTrigger = part.collider->isTrigger();
        part.geometry.build(*part.collider, placement);
    }

    static void markReshaped(Rigid<Space>& rigid) { rigid.reshaped = rigid.massIsStale = true; }

    static Mat4 placementOn(const Pose& pose, const Mat4& toWorld) {
        Mat4 placement;
        for (int column = 0; column < 4; ++column) {
            const Vec3 world = toWorld.column(column);
            // The first three columns are axes and are only rotated; the fourth is a point. With
            // an unrotated body at x = 3, a child at x = 5 gets 2 there.
            const Vec3 local = column < 3 ? pose.rotation.inverse() * world : pose.toLocal(world);
            placement.at(0, column) = local.x;
            placement.at(1, column) = local.y;
            placement.at(2, column) = local.z;
        }
        return placement;
    }

    // `b` is what the geometry was built from, so small shifts add up: at 0.00006 a step, the
    // first passes and the second, at 0.00012, causes a rebuild.
    static bool isSamePlacement(const Mat4& a, const Mat4& b) {
        return std::ranges::equal(a.m, b.m,
                                  [](float x, float y) { return std::abs(x - y) < kPlacementTolerance; });
    }

    void refreshLayers(Part<Space>& part) {
        const Layer layer = part.collider->node().layer();
        const LayerMask ignored = matrix_.ignoredBy(layer) | part.collider->ignoredLayers();
        if (layer == part.layer && ignored == part.ignored) return;
        part.layer = layer;
        part.ignored = ignored;
        wakeAround(part);
    }

    /// The libraries do not look at sleeping bodies, even when a wall is pushed into them or taken away.
    void wakeAround(const Part<Space>& part) {
        if (!part.isSolid()) return;
        const Extent surroundings = part.worldExtent.grown(kWakeMargin);
        // The part itself is in this list, so its own rigid is woken too.
        for (const auto& other : parts_) {
            if (other->worldExtent.overlaps(surroundings) && !other->isTrigger)
                other->rigid->disturbed = true;
        }
    }

    const CollisionMatrix& matrix_ = world().system<CollisionMatrix>();
    // Held by pointer so that records keep their address as the lists grow; parts, rigids and
    // `bodies_` refer to them by raw pointers.
    Rigids rigids_;
    Parts parts_;
    /// For lookups only: its order depends on addresses.
    std::unordered_map<const Node*, Rigid<Space>*> bodies_;
    std::uint64_t lastId_ = 0;
    bool ownersAreStale_ = false;
    bool hasRetired_ = false;
};

}  // namespace brenvale::physics
