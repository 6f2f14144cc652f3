/*
 * Corrects one body after a substep in which something immovable but not at rest has pressed it
 * against a wall. keepInsideWalls first asks isPushed whether there is such a pusher, then takes
 * the body back if hasCrossedWall finds that its centre went through a wall, and last has pushOut
 * lift it out of walls that it still overlaps. All of this walks Box2D's contact list of the body,
 * so a wall without a contact there is not considered.
 */
#include "engine/physics2d/internal/SqueezeGuard.h"

#include "engine/physics2d/internal/Solver2D.h"

namespace brenvale::physics {
namespace {

/// Enough to settle a body in a corner.
constexpr int kPasses = 3;
/// Box2D itself lets resting bodies sink in a little.
constexpr float kAllowedDepth = 3 * b2_linearSlop;

// A static body that has been teleported counts as a pusher in isPushed, not as a wall.
bool isWall(const Rigid2D& rigid) {
    return rigid.type() == BodyType::Static && !rigid.teleported;
}

/// The other side of one of the body's contacts, or null if the two do not collide.
const Part2D* obstacleOf(const b2ContactEdge& edge) {
    const Part2D& a = partOf(*edge.contact->GetFixtureA());
    const Part2D& b = partOf(*edge.contact->GetFixtureB());
    if (!a.meets(b)) return nullptr;
    return a.rigid->native.get() == edge.other ? &a : &b;
}

bool isPushed(const Rigid2D& rigid) {
    for (const b2ContactEdge* edge = rigid.native->GetContactList(); edge != nullptr; edge = edge->next) {
        const Part2D* obstacle = edge->contact->IsTouching() ? obstacleOf(*edge) : nullptr;
        if (obstacle && !obstacle->rigid->isDynamic() && !isWall(*obstacle->rigid)) return true;
    }
    return false;
}

// Does not ask IsTouching, unlike isPushed, since a body already beyond a thin wall need not touch
// it.
bool hasCrossedWall(const Rigid2D& rigid, Vec3 from, Vec3 to) {
    const float length = distance(from, to);
    // Also keeps the division by the length below away from zero.
    if (length < b2_linearSlop) return false;
    for (const b2ContactEdge* edge = rigid.native->GetContactList(); edge != nullptr; edge = edge->next) {
        const Part2D* wall = obstacleOf(*edge);
        if (!wall || !isWall(*wall->rigid)) continue;
        if (wall->geometry.raycast(wall->pose(), from, (to - from) / length, length)) return true;
    }
    return false;
}

void shift(b2Body& body, Vec3 offset) {
    body.SetTransform(body.GetPosition() + toBox2D(offset), body.GetAngle());
}

/// The contact's own manifold is from before the substep, so it is worked out anew.
void pushOut(b2Body& body, b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    b2Manifold local;
    contact.Evaluate(&local, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
    if (local.pointCount == 0) return;

    b2WorldManifold manifold;
    manifold.Initialize(&local, a.GetBody()->GetTransform(), a.GetShape()->m_radius,
                        b.GetBody()->GetTransform(), b.GetShape()->m_radius);
    // Separations are negative in an overlap. With one point both indices are 0; with two the
    // deeper one counts.
    const float depth = -std::min(manifold.separations[0], manifold.separations[local.pointCount - 1]);
    if (depth <= kAllowedDepth) return;

    // Box2D's normal points from A to B, so it is turned round when the body is A.
    const Vec2 outward = fromBox2D(b.GetBody() == &body ? manifold.normal : -manifold.normal);
    const Vec2 velocity = fromBox2D(body.GetLinearVelocity());
    // Leaves one slop of overlap: a depth of 4 slops moves the body by 3.
    shift(body, outward * (depth - b2_linearSlop));
    // Takes away just the speed into the wall: with outward (1, 0), a velocity of (-3, 2) becomes
    // (0, 2), while (3, 2) stays.
    body.SetLinearVelocity(toBox2D(velocity - outward * std::min(0.0f, dot(velocity, outward))));
}

}  // namespace

void keepInsideWalls(const Rigid2D& rigid) {
    b2Body& body = *rigid.native;
    if (!body.IsAwake() || !isPushed(rigid)) return;

    const Vec3 from = rigid.pose.toWorld(rigid.massShape.center).xy();
    const Vec3 to = fromBox2D(body.GetWorldCenter());
    // This comes before pushOut, which could shove a body that is past the middle of a thin wall
    // out on the far side.
    if (hasCrossedWall(rigid, from, to)) shift(body, from - to);

    // Each pushOut measures from where the last one left the body, so leaving one wall can be
    // weighed against the next.
    for (int pass = 0; pass < kPasses; ++pass) {
        for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
            const Part2D* obstacle = obstacleOf(*edge);
            if (obstacle && isWall(*obstacle->rigid)) pushOut(body, *edge->contact);
        }
    }
}

}  // namespace brenvale::physics
