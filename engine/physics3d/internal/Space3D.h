#pragma once

#include <algorithm>
#include <memory>

#include "engine/physics/internal/Motion.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/internal/Geometry3D.h"

namespace brenvale::physics {

class BulletBody;
class Solver3D;

/// Spares this header's readers the whole of Bullet.
struct DestroyBulletBody {
    void operator()(BulletBody* body) const;
};

/// What the shared simulation needs to know about space.
struct Space3D {
    using Body = Body3D;
    using Collider = Collider3D;
    using Contact = Contact3D;
    using Hit = Hit3D;
    using Vector = Vec3;
    using Spin = Vec3;
    using Geometry = Geometry3D;
    using Solver = Solver3D;
    using Native = std::unique_ptr<BulletBody, DestroyBulletBody>;
    using Hook = void (Component::*)(const Contact3D&);

    static constexpr Vec3 kDefaultGravity = Physics3D::kDefaultGravity;

    static Vec3 toVector(Vec3 v) { return v; }
    static Vec3 withDepthOf(Vec3 position, Vec3 /*old*/) { return position; }
    static Vec3 toSpin(Vec3 v) { return v; }
    static Vec3 fromSpin(Vec3 spin) { return spin; }
    template <class T>
    static T flatten(const T& value) {
        return value;
    }

    static float keptByDrag(float drag) { return std::max(0.0f, 1 - drag * kPhysicsStep); }
    static Freedom freedomOf(const Body3D& body);
    /// How far a body may go in one substep: never so far that its middle could pass through a thin wall.
    static float safeTravel(float thickness) { return std::min(0.8f * thickness, 0.5f); }

    static Hook hookFor(bool isTrigger, Phase phase);
};

using Rigid3D = Rigid<Space3D>;
using Part3D = Part<Space3D>;

}  // namespace brenvale::physics
