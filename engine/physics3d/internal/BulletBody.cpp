/*
 * Mirrors one rigid in a Bullet world for as long as the object lives: the constructor adds the
 * body, the destructor removes it. In each step load() copies state in, moveKinematic() shifts
 * kinematic bodies before Bullet steps, and readBack() copies the result of dynamic ones out.
 * Poses are converted both ways between the rigid's origin and the centre of mass.
 */
#include "engine/physics3d/internal/BulletBody.h"

namespace brenvale::physics {
namespace {

/// A body that stays slower than this for two seconds falls asleep. Units, and radians, per second.
constexpr float kSleepSpeed = 0.03f;

Vec3 centerOf(const Rigid3D& rigid) {
    // Bodies that are not dynamic use their own origin, so both poses coincide.
    return rigid.isDynamic() ? rigid.massShape.center : Vec3{};
}

}  // namespace

void DestroyBulletBody::operator()(BulletBody* body) const {
    std::default_delete<BulletBody>()(body);
}

// gatherShapes() runs while body_ is being initialised and uses the members before it, so body_
// must stay declared last. The mass of 1 merely makes Bullet treat the body as dynamic;
// loadDynamics() sets the real one.
BulletBody::BulletBody(Rigid3D& rigid, btDiscreteDynamicsWorld& world)
    : rigid_(rigid),
      world_(world),
      type_(rigid.type()),
      center_(centerOf(rigid)),
      body_(rigid.isDynamic() ? 1 : 0, nullptr, &gatherShapes()) {
    if (type_ == BodyType::Kinematic) body_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body_.setUserPointer(this);
    // Otherwise adding the body to the world would give it the world's gravity in place of the
    // rigid's own.
    body_.setFlags(body_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    loadPose();
    world_.addRigidBody(&body_);
}

BulletBody::~BulletBody() {
    world_.removeRigidBody(&body_);
}

btCollisionShape& BulletBody::gatherShapes() {
    // With the centre at (0, 1, 0), a piece at (0, 3, 0) becomes a child at (0, 2, 0).
    const btTransform toCenter = toBullet(Pose{-center_, {}});
    for (Part3D* part : rigid_.parts) {
        if (!part->isSolid()) continue;
        const Piece3D& piece = part->geometry.piece();
        parts_.push_back(part);
        shapes_.push_back(piece.shape);
        // A mesh can skip the compound because its vertices are already in the body's frame.
        if (piece.shape->isConcave()) return *piece.shape;
        compound_.addChildShape(toCenter * piece.transform, piece.shape.get());
    }
    // A body without solid parts still needs some shape in order to move.
    if (parts_.empty()) return nothing_;
    return compound_;
}

Part3D& BulletBody::partOf(const btCollisionObject& object, int childIndex) {
    const std::vector<Part3D*>& parts = static_cast<const BulletBody*>(object.getUserPointer())->parts_;
    // A mesh is always alone, and its index is that of a triangle.
    return *parts.at(parts.size() == 1 ? 0 : static_cast<std::size_t>(childIndex));
}

bool BulletBody::isOutdated() const {
    return rigid_.reshaped || rigid_.type() != type_ || !identical(centerOf(rigid_), center_);
}

void BulletBody::load() {
    if (rigid_.teleported) loadPose();
    if (type_ == BodyType::Static) return;
    if (type_ == BodyType::Dynamic) loadDynamics();
    body_.setLinearVelocity(toBullet(rigid_.velocity));
    body_.setAngularVelocity(toBullet(rigid_.spin));

    const bool staysAwake = type_ == BodyType::Kinematic || !rigid_.body->canSleep();
    if (rigid_.disturbed || rigid_.teleported || staysAwake) body_.activate(true);
}

void BulletBody::loadPose() {
    body_.setCenterOfMassTransform(toBullet(Pose{rigid_.pose.toWorld(center_), rigid_.pose.rotation}));
}

void BulletBody::loadDynamics() {
    const float mass = rigid_.body->mass();
    const Freedom freedom = Space3D::freedomOf(*rigid_.body);
    // The stored inertia is for a mass of one, hence the factor.
    body_.setMassProps(mass, toBullet(rigid_.massShape.inertia * mass));
    // The world-space inertia depends on the rotation, so a new pose must be loaded before this.
    body_.updateInertiaTensor();
    body_.setLinearFactor(toBullet(freedom.linear));
    body_.setAngularFactor(toBullet(freedom.angular));
    body_.setGravity(toBullet(rigid_.gravity));
}

void BulletBody::moveKinematic(float seconds) {
    if (type_ != BodyType::Kinematic || identical(rigid_.velocity, {})) return;
    rigid_.pose.position += rigid_.velocity * seconds;
    loadPose();
}

void BulletBody::readBack() {
    if (type_ != BodyType::Dynamic) return;
    rigid_.velocity = fromBullet(body_.getLinearVelocity());
    rigid_.spin = fromBullet(body_.getAngularVelocity());
    // A sleeping body has passed on its velocities above, but its pose is left exactly as it was.
    if (!body_.isActive()) return;
    // Without spin the rotation is not copied, which spares it rounding drift.
    if (!identical(rigid_.spin, {})) rigid_.pose.rotation = fromBullet(body_.getOrientation());
    rigid_.pose.position = fromBullet(body_.getCenterOfMassPosition()) - rigid_.pose.rotation * center_;
}

btVector3 BulletBody::velocityAt(const btVector3& point) const {
    return body_.getVelocityInLocalPoint(point - body_.getCenterOfMassPosition());
}

}  // namespace brenvale::physics
