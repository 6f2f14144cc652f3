/*
 * Lets one test body run against both the 2D and the 3D physics. `In2D` and `In3D` offer the same
 * static calls in flat coordinates and hide where the two differ, and the templates below build
 * balls and boxes through them. A typed test suite takes `Dimensions` and passes its type
 * parameter on to these helpers.
 */
#pragma once

#include "engine/physics/test/ContactLog.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "tests/support/WorldTest.h"

namespace brenvale {

struct In2D {
    using Body = Body2D;
    using Ball = CircleCollider2D;

    static Ref<Collider2D> addBox(Node& node, Vec2 size) { return node.add<BoxCollider2D>(size); }
    static Hit2D raycast(Vec2 origin, Vec2 direction, float length = kInfinity,
                         LayerMask mask = LayerMask::all()) {
        return Physics2D::raycast(origin, direction, length, mask);
    }
    static auto overlap(Vec2 center, float radius) { return Physics2D::overlapCircleAll(center, radius); }
    static void setGravity(Vec2 gravity) { Physics2D::setGravity(gravity); }
    // The two dimensions damp by different formulas: a drag of 6 keeps 1 / 1.1, about 0.909, here
    // and 0.9 in `In3D`.
    static float keptByDrag(float drag) { return 1 / (1 + drag / 60); }
    static float spinOf(const Body2D& body) { return body.angularVelocity(); }
};

struct In3D {
    using Body = Body3D;
    using Ball = SphereCollider3D;

    static Ref<Collider3D> addBox(Node& node, Vec2 size) { return node.add<BoxCollider3D>(Vec3{size, 10}); }
    static Hit3D raycast(Vec2 origin, Vec2 direction, float length = kInfinity,
                         LayerMask mask = LayerMask::all()) {
        return Physics3D::raycast({origin, direction}, length, mask);
    }
    static auto overlap(Vec2 center, float radius) { return Physics3D::overlapSphereAll(center, radius); }
    static void setGravity(Vec2 gravity) { Physics3D::setGravity(gravity); }
    static float keptByDrag(float drag) { return 1 - drag / 60; }
    static float spinOf(const Body3D& body) { return body.angularVelocity().z; }
};

using Dimensions = ::testing::Types<In2D, In3D>;

/// A node with a body, a round collider and a log.
template <class In>
struct Ball {
    // Has to stay the first member. Members are initialised in the order of their declaration, and
    // the others add themselves to this node.
    Node& node;
    Ref<typename In::Body> body = node.add<typename In::Body>();
    Ref<typename In::Ball> collider = node.add<typename In::Ball>();
    Ref<ContactLog> log = node.add<ContactLog>();
};

/// Of radius 0.5, and weightless.
template <class In>
Ball<In> makeBall(Vec2 position) {
    const Ball<In> ball{makeNode("Ball").at(position)};
    ball.body->setGravityScale(0);
    return ball;
}

template <class In>
auto makeBox(Vec2 position, Vec2 size) {
    return In::addBox(makeNode("Box").at(position), size);
}

/// A ball under gravity that has had time to fall asleep on a floor at y = 0.
template <class In>
Ball<In> makeRestingBall() {
    // One unit high and centred at -0.5, so its top is at 0 and the ball, centred at 0.5, starts
    // out touching it.
    makeBox<In>({0, -0.5f}, {20, 1});
    const Ball<In> ball = makeBall<In>({0, 0.5f});
    // Undoes the weightlessness that `makeBall` gives.
    ball.body->setGravityScale(1);
    WorldTest::runSeconds(3);
    return ball;
}

}  // namespace brenvale
