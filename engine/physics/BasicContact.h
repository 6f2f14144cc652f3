#pragma once

#include "engine/scene/Ref.h"

namespace brenvale {

/// A collision or a trigger overlap, as one of its two sides sees it.
template <class Collider, class Body, class Vector>
struct BasicContact {
    /// The other side. The body is empty for a plain wall.
    Ref<Collider> collider;
    Ref<Body> body;
    /// The receiver's own collider, which tells apart the parts of one body.
    Ref<Collider> ownCollider;

    /// In the world. For a trigger both are approximate.
    Vector point{};
    /// Of length 1, from the other collider toward the receiver.
    Vector normal{};
    /// The other side's velocity minus the receiver's, before the collision changed them.
    Vector relativeVelocity{};
};

/// What a ray or a cast met. It tests false for a miss, whose point is the query's origin.
template <class Collider, class Body, class Vector>
struct BasicHit {
    Ref<Collider> collider;
    Ref<Body> body;
    /// On the collider's surface, in the world.
    Vector point{};
    /// Of length 1, out of the surface.
    Vector normal{};
    /// How far the query travelled.
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace brenvale
