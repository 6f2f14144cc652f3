/*
 * Brings Box2D's joints into line with the joint components. Orphaned joints are destroyed first;
 * then each component's native joint is looked up by the serial in its user data, and is updated,
 * replaced or destroyed. A joint is replaced when its bodies or anchors no longer fit, since those
 * are set at creation, while limits, motor and spring settings are written at each load. The
 * bodies must already have their native counterparts.
 */
#include "engine/physics2d/internal/JointSet2D.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"

namespace brenvale::physics {
namespace {

// Anchors are worked out again at each load, so rounding alone must not make them count as moved.
constexpr float kAnchorTolerance = 1e-3f;

/// A joint's two bodies. Box2D's body A is the other one, so that angles are those of the joint's own body.
struct Ends {
    const Rigid2D& own;
    b2Body& other;

    b2Body& ownBody() const { return *own.native; }
    b2World& world() const { return *other.GetWorld(); }
};

uintptr_t tagOf(const Joint2D& joint) {
    return static_cast<uintptr_t>(joint.serial());
}

b2Joint* findNative(b2World& world, const Joint2D& joint) {
    b2Joint* native = world.GetJointList();
    while (native != nullptr && native->GetUserData().pointer != tagOf(joint)) native = native->GetNext();
    return native;
}

/// Box2D does not wake the bodies of a new joint.
template <class Native>
Native& create(b2JointDef& definition, const Joint2D& joint, const Ends& ends) {
    definition.bodyA = &ends.other;
    definition.bodyB = &ends.ownBody();
    definition.userData.pointer = tagOf(joint);
    definition.bodyA->SetAwake(true);
    definition.bodyB->SetAwake(true);
    // Box2D picks the kind of joint from the definition's type, so Native must match the
    // definition that is passed in.
    return static_cast<Native&>(*ends.world().CreateJoint(&definition));
}

b2Vec2 anchorInWorld(const Node& node, Vec2 anchor) {
    return toBox2D(node.toWorld(anchor));
}

bool isNear(b2Vec2 a, b2Vec2 b) {
    return b2Distance(a, b) < kAnchorTolerance;
}

/// Destroys the joint and gives null unless it still joins the right points of the right bodies.
b2Joint* keepIfCurrent(b2Joint* native, const Joint2D& joint, const Ends& ends, bool mayStay) {
    if (native == nullptr) return nullptr;
    const bool sameBodies = native->GetBodyA() == &ends.other && native->GetBodyB() == &ends.ownBody();
    // Anchor B is the point on the joint's own body, so this notices a changed anchor on the
    // component. Callers judge the other end through mayStay.
    if (sameBodies && mayStay && isNear(native->GetAnchorB(), anchorInWorld(joint.node(), joint.anchor())))
        return native;
    ends.world().DestroyJoint(native);
    return nullptr;
}

b2RevoluteJoint& createHinge(HingeJoint2D& hinge, const Ends& ends) {
    b2RevoluteJointDef definition;
    definition.Initialize(&ends.other, &ends.ownBody(), anchorInWorld(hinge.node(), hinge.anchor()));
    const auto limits = hinge.limits().value_or(HingeJoint2D::Limits{});
    const float middle = (limits.lower + limits.upper) / 2 * kDegToRad;
    // Initialize makes the present pose count as angle 0. Taking off the hinge's angle makes the
    // native angle agree with it, on the turn nearest the middle of the limits. With limits of 170
    // and 190 degrees, an angle of -175 is taken as 185, which lies within them; as -175 it would
    // be forced back to 170.
    definition.referenceAngle -= unwrapped(hinge.angle() * kDegToRad, middle);
    return create<b2RevoluteJoint>(definition, hinge, ends);
}

void loadHinge(HingeJoint2D& hinge, b2Joint* old, const Ends& ends) {
    hinge.fixRestAngle();
    // A motor that presses on a limit winds up impulses in Box2D, which would hold it there for many steps
    // after it reverses. A new joint has none.
    const float speed = hinge.motorSpeed();
    // Only the signs matter, so degrees may be multiplied by radians. Going from 90 to -90, or
    // from 0 to 90, asks for a new joint; stopping the motor does not.
    const bool reverses =
        old && speed != 0 && static_cast<b2RevoluteJoint*>(old)->GetMotorSpeed() * speed <= 0;
    // The hinge's point on the other body is taken from where the bodies stand at creation. After
    // its own body teleports, the old joint would pull it back to the former place.
    old = keepIfCurrent(old, hinge, ends, !ends.own.teleported && !reverses);
    b2RevoluteJoint& native = old ? static_cast<b2RevoluteJoint&>(*old) : createHinge(hinge, ends);
    native.EnableLimit(hinge.limits().has_value());
    if (const auto& limits = hinge.limits())
        native.SetLimits(limits->lower * kDegToRad, limits->upper * kDegToRad);
    native.EnableMotor(hinge.maxMotorTorque() > 0);
    native.SetMaxMotorTorque(hinge.maxMotorTorque());
    native.SetMotorSpeed(hinge.motorSpeed() * kDegToRad);
}

b2DistanceJoint& createSpring(const SpringJoint2D& spring, const Ends& ends, b2Vec2 otherAnchor) {
    b2DistanceJointDef definition;
    // Anchors pass through world space because a node may be scaled, while a Box2D body's frame
    // has only position and rotation.
    definition.localAnchorA = ends.other.GetLocalPoint(otherAnchor);
    definition.localAnchorB = ends.ownBody().GetLocalPoint(anchorInWorld(spring.node(), spring.anchor()));
    return create<b2DistanceJoint>(definition, spring, ends);
}

void loadSpring(const SpringJoint2D& spring, b2Joint* old, const Ends& ends) {
    // A connected body is certain here, because load offers springs no ground and endsOf then
    // gives no ends without one.
    const b2Vec2 otherAnchor = anchorInWorld(spring.connectedBody()->node(), spring.connectedAnchor());
    old = keepIfCurrent(old, spring, ends, old && isNear(old->GetAnchorA(), otherAnchor));
    b2DistanceJoint& native =
        old ? static_cast<b2DistanceJoint&>(*old) : createSpring(spring, ends, otherAnchor);
    float stiffness = 0;
    float damping = 0;
    // Box2D derives these from both masses, so they are worked out at each load. Two bodies of
    // mass 2 act as one of mass 1: a frequency of 1 gives a stiffness near 39.5, and a ratio of
    // 0.5 a damping near 6.28.
    b2LinearStiffness(stiffness, damping, spring.frequency(), spring.dampingRatio(), &ends.other,
                      &ends.ownBody());
    native.SetLength(spring.distance());
    native.SetStiffness(stiffness);
    native.SetDamping(damping);
    // Either end may have been moved by its transform, which wakes nothing.
    ends.other.SetAwake(true);
    ends.ownBody().SetAwake(true);
}

const Rigid2D* rigidOf(const Registry<Space2D>& registry, Ref<Body2D> body) {
    return body ? registry.rigidOf(*body) : nullptr;
}

/// Nothing while the joint has no two bodies to join.
std::optional<Ends> endsOf(const Joint2D& joint, const Registry<Space2D>& registry, b2Body* ground) {
    const Rigid2D* own = rigidOf(registry, joint.node().get<Body2D>());
    const Rigid2D* connected = rigidOf(registry, joint.connectedBody());
    if (own == nullptr || own == connected) return std::nullopt;
    // Box2D would divide by zero for a spring with nothing to move.
    if (!own->isDynamic() && (connected == nullptr || !connected->isDynamic())) return std::nullopt;
    if (connected != nullptr) return Ends{*own, *connected->native};
    // A hinge without a connected body is pinned to the ground. If it names a body that the
    // registry does not hold, it joins nothing instead.
    if (ground == nullptr || joint.connectedBody()) return std::nullopt;
    return Ends{*own, *ground};
}

}  // namespace

void JointSet2D::load(const Registry<Space2D>& registry, b2Body& ground) const {
    b2World& world = *ground.GetWorld();
    destroyOrphans(world);
    for (Joint2D* joint : joints_) {
        auto* hinge = dynamic_cast<HingeJoint2D*>(joint);
        b2Joint* native = findNative(world, *joint);
        const std::optional<Ends> ends = endsOf(*joint, registry, hinge ? &ground : nullptr);
        if (!ends) {
            // A component may outlive its pair of ends, for example when its connected body is
            // cleared from a spring.
            if (native != nullptr) world.DestroyJoint(native);
        } else if (hinge != nullptr) {
            loadHinge(*hinge, native, *ends);
        } else {
            // The cast to a reference throws for any other kind of joint, so a new kind needs a
            // branch of its own.
            loadSpring(dynamic_cast<SpringJoint2D&>(*joint), native, *ends);
        }
    }
}

void JointSet2D::destroyOrphans(b2World& world) const {
    for (b2Joint* next = world.GetJointList(); next != nullptr;) {
        // The next joint is fetched first, because destroying this one frees the link to it.
        b2Joint* native = std::exchange(next, next->GetNext());
        const auto owns = [&](const Joint2D* joint) {
            return tagOf(*joint) == native->GetUserData().pointer;
        };
        if (std::ranges::none_of(joints_, owns)) world.DestroyJoint(native);
    }
}

}  // namespace brenvale::physics
