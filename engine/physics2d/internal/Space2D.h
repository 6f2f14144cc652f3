#pragma once

#include <memory>

#include "engine/physics/internal/Motion.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/internal/Geometry2D.h"

namespace brenvale::physics {

class Solver2D;

struct DestroyBox2DBody {
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
};

/// What the shared simulation needs to know about the plane.
struct Space2D {
    using Body = Body2D;
    using Collider = Collider2D;
    using Contact = Contact2D;
    using Hit = Hit2D;
    using Vector = Vec2;
    using Spin = float;
    using Geometry = Geometry2D;
    using Solver = Solver2D;
    using Native = std::unique_ptr<b2Body, DestroyBox2DBody>;
    using Hook = void (Component::*)(const Contact2D&);

    static constexpr Vec3 kDefaultGravity = Physics2D::kDefaultGravity;

    static Vec2 toVector(Vec3 v) { return v.xy(); }
    static Vec3 withDepthOf(Vec2 position, Vec3 old) { return {position, old.z}; }
    static float toSpin(Vec3 v) { return v.z; }
    static Vec3 fromSpin(float spin) { return {0, 0, spin}; }

    // Each lays its argument flat in the plane.
    static Quat flatten(Quat rotation);
    static Mat4 flatten(const Mat4& toWorld);
    static Extent flatten(const Extent& extent) { return {extent.min.xy(), extent.max.xy()}; }

    static float keptByDrag(float drag) { return 1 / (1 + drag * kPhysicsStep); }
    static Freedom freedomOf(const Body2D& body);
    /// How far a body may go in one substep. Box2D sweeps solids itself, so this serves the triggers, and
    /// stays clear of its cap of two units.
    static float safeTravel(float /*thickness*/) { return 0.5f; }

    static Hook hookFor(bool isTrigger, Phase phase);
};

using Rigid2D = Rigid<Space2D>;
using Part2D = Part<Space2D>;

}  // namespace brenvale::physics
