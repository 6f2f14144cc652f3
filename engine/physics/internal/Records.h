#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BodyType.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/internal/MassShape.h"
#include "engine/physics/internal/Pose.h"
#include "engine/scene/Node.h"

/// The code in this folder is written once for both dimensions. It works in three coordinates throughout, and
/// its template argument, Space2D or Space3D, supplies the types and the few rules that differ.
namespace brenvale::physics {

template <class Space>
struct Part;

/// Something that moves as one piece: an enabled body, or the stand-in for a collider that has no body.
template <class Space>
struct Rigid {
    /// Null once retired. A record outlives its component until the next step clears it away.
    Node* node = nullptr;
    /// Null for a stand-in.
    typename Space::Body* body = nullptr;
    std::vector<Part<Space>*> parts;

    Pose pose;
    /// What is left of the node's rotation beyond `pose`: in 2D, its tilt out of the plane.
    Quat tilt;
    /// The node as it was last read or written. Any difference is the game's doing.
    Pose nodePose;
    std::uint32_t stamp = 0;

    /// Of the solid parts, in the frame of `pose`.
    MassShape massShape;
    /// The least and the greatest distance from a solid part's middle to its surface.
    float thickness = kInfinity;
    float reach = 0;
    bool massIsStale = true;

    // Valid during a step. The spin is in radians per second.
    Vec3 velocity;
    Vec3 spin;
    Vec3 gravity;
    Pose poseBeforeStep;

    // What has happened since the last step.
    bool teleported = false;
    bool reshaped = true;
    bool disturbed = true;

    bool hasTakenStep = false;
    bool hasEverMoved = false;

    /// Its twin in the physics library, which the solver makes.
    typename Space::Native native;

    BodyType type() const { return body ? body->type() : BodyType::Static; }
    bool isDynamic() const { return type() == BodyType::Dynamic; }
    bool isScenery() const { return body ? type() == BodyType::Static : !hasEverMoved; }
};

/// An enabled collider.
template <class Space>
struct Part {
    /// Null once retired.
    typename Space::Collider* collider = nullptr;
    /// Grows with every enabling, and orders everything that needs an order.
    std::uint64_t id = 0;
    Rigid<Space>* rigid = nullptr;

    Extent worldExtent;
    bool isTrigger = false;
    Layer layer;
    LayerMask ignored;

    /// In the rigid's frame, scale included.
    typename Space::Geometry geometry;
    /// What the geometry was built from.
    Mat4 placement;
    unsigned revision = 0;
    std::uint32_t stamp = 0;

    bool isInert() const { return worldExtent.isEmpty(); }
    bool isSolid() const { return !isTrigger && !isInert(); }
    const Pose& pose() const { return rigid->pose; }

    bool meets(const Part& other) const {
        return rigid != other.rigid && !ignored.contains(other.layer) && !other.ignored.contains(layer);
    }

    PhysicsMaterial material() const {
        return collider->material().value_or(rigid->body ? rigid->body->material() : PhysicsMaterial{});
    }

    Gap gapTo(const Part& other, float within) const {
        return geometry.gapTo(pose(), other.geometry, other.pose(), within);
    }
};

}  // namespace brenvale::physics
