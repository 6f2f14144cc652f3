#include "engine/physics2d/internal/Solver2D.h"

#include "engine/physics2d/internal/JointSet2D.h"
#include "engine/physics2d/internal/SqueezeGuard.h"

namespace brenvale::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 4;

/// The slowest approach that still bounces, in units per second.
constexpr float kBounceThreshold = 0.01f;
/// A fall of fewer steps than this is a body settling, which must not bounce for ever.
constexpr float kSettlingSteps = 3;
/// Box2D subtracts this term from the inertia again, and aborts if rounding leaves nothing.
constexpr float kOffsetInertiaFactor = 1.0001f;

const b2BodyDef kDefaultBody;

b2BodyType nativeType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

void loadPose(const Rigid2D& rigid) {
    const b2Transform transform = toBox2D(rigid.pose);
    // Hinge limits count whole turns, so the angle must not jump by one.
    rigid.native->SetTransform(transform.p, unwrapped(transform.q.GetAngle(), rigid.native->GetAngle()));
}

void loadFixtures(const Rigid2D& rigid) {
    b2Body& native = *rigid.native;
    while (b2Fixture* fixture = native.GetFixtureList()) native.DestroyFixture(fixture);
    for (Part2D* part : rigid.parts) {
        if (part->isTrigger) continue;
        for (const Piece2D& piece : part->geometry.pieces()) {
            b2FixtureDef definition;
            definition.shape = &shapeOf(piece);
            definition.userData.pointer = reinterpret_cast<uintptr_t>(part);
            native.CreateFixture(&definition);
        }
    }
}

void loadMass(const Rigid2D& rigid) {
    const float mass = rigid.body->mass();
    const b2Vec2 center = toBox2D(rigid.massShape.center);
    const b2MassData data{mass, center,
                          mass * (rigid.massShape.inertia.z + center.LengthSquared() * kOffsetInertiaFactor)};
    rigid.native->SetFixedRotation(rigid.body->isRotationLocked());
    rigid.native->SetMassData(&data);
}

/// Setting a velocity restarts Box2D's wait for sleep, so a body that has all but stopped is left alone.
bool isDozing(const Rigid2D& rigid) {
    const b2Body& native = *rigid.native;
    return rigid.isDynamic() && !rigid.disturbed &&
           native.GetLinearVelocity().Length() < b2_linearSleepTolerance &&
           std::abs(native.GetAngularVelocity()) < b2_angularSleepTolerance;
}

void loadMotion(const Rigid2D& rigid) {
    b2Body& native = *rigid.native;
    native.SetType(nativeType(rigid.type()));
    native.SetBullet(rigid.isDynamic());
    native.SetSleepingAllowed(rigid.body->canSleep());
    if (rigid.isDynamic()) loadMass(rigid);
    if (rigid.disturbed || (rigid.teleported && rigid.isDynamic())) native.SetAwake(true);
    if (isDozing(rigid)) return;
    native.SetLinearVelocity(toBox2D(rigid.velocity));
    native.SetAngularVelocity(rigid.spin.z);
}

/// Box2D has no locks for position, so what it did along a locked axis is undone.
void enforceLocks(const Rigid2D& rigid) {
    if (!rigid.body->isXLocked() && !rigid.body->isYLocked()) return;
    b2Body& native = *rigid.native;
    const Vec2 free = Space2D::freedomOf(*rigid.body).linear.xy();
    const Vec2 start = rigid.pose.position.xy();
    const Vec2 position = start + scale(fromBox2D(native.GetPosition()) - start, free);
    native.SetTransform(toBox2D(position), native.GetAngle());
    native.SetLinearVelocity(toBox2D(scale(fromBox2D(native.GetLinearVelocity()), free)));
}

void readBack(Rigid2D& rigid, float angleBefore) {
    const b2Body& native = *rigid.native;
    rigid.velocity = fromBox2D(native.GetLinearVelocity());
    rigid.spin = {0, 0, native.GetAngularVelocity()};
    rigid.pose.position = {fromBox2D(native.GetPosition()), rigid.pose.position.z};
    if (native.GetAngle() != angleBefore) rigid.pose.rotation = turnAboutZ(native.GetAngle());
}

void setSurface(b2Contact& contact, const Part2D& a, const Part2D& b, const b2WorldManifold& manifold) {
    const auto velocityOf = [&](const Part2D& part) {
        return part.rigid->native->GetLinearVelocityFromWorldPoint(manifold.points[0]);
    };
    const float approach = std::max(kBounceThreshold, b2Dot(velocityOf(a) - velocityOf(b), manifold.normal));
    const float fall =
        std::abs(b2Dot(toBox2D(a.rigid->gravity - b.rigid->gravity), manifold.normal)) * kPhysicsStep;
    const PhysicsMaterial material = combine(a.material(), b.material());
    contact.SetFriction(material.friction);
    // Box2D adds a step of gravity before it bounces a body, and that gift would keep a ball hopping.
    contact.SetRestitution(material.bounce * approach / (approach + fall));
    contact.SetRestitutionThreshold(kBounceThreshold + fall * kSettlingSteps);
}

}  // namespace

Solver2D::Solver2D(const Registry<Space2D>& registry, PairTracker<Space2D>& pairs)
    : registry_(registry), pairs_(pairs), ground_(world_.CreateBody(&kDefaultBody)) {
    world_.SetContactListener(this);
}

void Solver2D::load() {
    for (const auto& rigid : registry_.rigids()) load(*rigid);
    if (auto* joints = world().findSystem<JointSet2D>()) joints->load(registry_, *ground_);
}

void Solver2D::load(Rigid2D& rigid) {
    const bool isNew = !rigid.native;
    if (isNew && !rigid.body && !rigid.parts.front()->isSolid()) return;
    if (isNew) rigid.native.reset(world_.CreateBody(&kDefaultBody));
    if (isNew || rigid.teleported) loadPose(rigid);
    if (isNew || rigid.reshaped) loadFixtures(rigid);
    rigid.disturbed |= isNew;
    if (rigid.body) loadMotion(rigid);
}

void Solver2D::advance(float seconds) {
    movers_.clear();
    for (const auto& rigid : registry_.rigids()) {
        if (rigid->type() == BodyType::Static) continue;
        movers_.push_back({rigid.get(), rigid->native->GetAngle()});
        rigid->native->ApplyForceToCenter(toBox2D(rigid->gravity * rigid->body->mass()), false);
    }
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& [rigid, angleBefore] : movers_) {
        if (rigid->isDynamic()) {
            keepInsideWalls(*rigid);
            enforceLocks(*rigid);
        }
        readBack(*rigid, angleBefore);
    }
}

// Layers and materials are looked up at each touch, so changing them costs no contact.
void Solver2D::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    Part2D& a = partOf(*contact->GetFixtureA());
    Part2D& b = partOf(*contact->GetFixtureB());
    if (!a.meets(b)) return contact->SetEnabled(false);

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    setSurface(*contact, a, b, manifold);
    const b2Vec2 velocity = b.rigid->native->GetLinearVelocity() - a.rigid->native->GetLinearVelocity();
    pairs_.report(a, b, fromBox2D(manifold.points[0]), -fromBox2D(manifold.normal), fromBox2D(velocity));
}

}  // namespace brenvale::physics
