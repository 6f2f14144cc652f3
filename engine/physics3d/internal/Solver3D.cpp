#include "engine/physics3d/internal/Solver3D.h"

#include "engine/physics3d/internal/BulletBody.h"

namespace brenvale::physics {
namespace {

constexpr int kMaxObjects = 1024;
/// Bullet's default pools take megabytes; when these run out it uses the heap.
constexpr int kPoolSize = 256;

/// The slowest approach that still bounces, in units per second.
constexpr float kBounceThreshold = 0.05f;
/// A fall of fewer steps than this is a body settling, which must not bounce for ever.
constexpr float kSettlingSteps = 3;
/// Bullet also lists points that are merely near.
constexpr float kTouchingDistance = 0.005f;
/// Brisk enough for a wall that is moved by its transform to keep a ball ahead of it.
constexpr float kOverlapUndonePerSubstep = 0.6f;

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

/// Sets a point's surface, and returns whether the two colliders touch there in this substep.
bool preparePoint(btManifoldPoint& point, const Rigid3D& a, const Rigid3D& b, PhysicsMaterial material,
                  float seconds) {
    const btVector3& normal = point.m_normalWorldOnB;
    const float approach = normal.dot(b.native->velocityAt(point.getPositionWorldOnB()) -
                                      a.native->velocityAt(point.getPositionWorldOnA()));
    const float fall = std::abs(dot(a.gravity - b.gravity, fromBullet(normal))) * kPhysicsStep;
    const bool touches = point.getDistance() <= std::max(kTouchingDistance, approach * seconds);
    const bool bounces =
        touches && material.bounce > 0 && approach > kBounceThreshold + fall * kSettlingSteps;

    point.m_combinedFriction = material.friction;
    point.m_combinedRestitution = bounces ? material.bounce : 0;
    // Bullet would take the speed needed to close the gap out of the bounce.
    if (bounces) point.setDistance(std::min(0.0f, point.getDistance()));
    return touches;
}

/// With its faces known a hull lands on a whole face at once, instead of rocking from corner to corner.
void findFaces(btCollisionShape& shape) {
    if (shape.isCompound()) {
        auto& compound = static_cast<btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) findFaces(*compound.getChildShape(i));
    } else if (shape.isPolyhedral()) {
        auto& hull = static_cast<btPolyhedralConvexShape&>(shape);
        if (hull.getConvexPolyhedron() == nullptr) hull.initializePolyhedralFeatures();
    }
}

/// Faces are slow to find, and a shape whose scale is being tweened is made anew in every step, so they are
/// found only for shapes that are about to collide.
void collideWithFaces(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
    auto& a = *static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto& b = *static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject()) {
        findFaces(*a.getCollisionShape());
        findFaces(*b.getCollisionShape());
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// Steps in between Bullet's finding of the contacts and its solving them, which needs none of its global
/// hooks.
class Dynamics : public btDiscreteDynamicsWorld {
public:
    Dynamics(btDispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
             btCollisionConfiguration& configuration, PairTracker<Space3D>& pairs)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), pairs_(pairs) {
        btContactSolverInfo& info = getSolverInfo();
        info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        info.m_restitutionVelocityThreshold = kBounceThreshold;
        // Overlaps of any depth are undone without adding speed.
        info.m_splitImpulsePenetrationThreshold = 0;
        info.m_erp2 = kOverlapUndonePerSubstep;
    }

private:
    /// Kinematic velocities are given, not derived from poses, so that a teleport strikes nothing.
    void saveKinematicState(btScalar /*seconds*/) override {}

    void solveConstraints(btContactSolverInfo& info) override {
        btDispatcher& dispatcher = *getDispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() > 0) prepare(manifold, info.m_timeStep);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    void prepare(btPersistentManifold& manifold, float seconds) {
        Part3D& a = BulletBody::partOf(*manifold.getBody0(), manifold.getContactPoint(0).m_index0);
        Part3D& b = BulletBody::partOf(*manifold.getBody1(), manifold.getContactPoint(0).m_index1);
        if (!a.meets(b)) return manifold.clearManifold();

        const PhysicsMaterial material = combine(a.material(), b.material());
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            if (!preparePoint(point, *a.rigid, *b.rigid, material, seconds)) continue;
            pairs_.report(a, b, fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB),
                          b.rigid->velocity - a.rigid->velocity);
        }
    }

    PairTracker<Space3D>& pairs_;
};

}  // namespace

struct Solver3D::Machinery {
    explicit Machinery(PairTracker<Space3D>& pairs)
        : world(dispatcher, broadphase, solver, configuration, pairs) {
        dispatcher.setNearCallback(collideWithFaces);
    }

    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    /// The usual tree sorts its nodes by address, which would make no two runs alike.
    btSimpleBroadphase broadphase{kMaxObjects};
    btSequentialImpulseConstraintSolver solver;
    Dynamics world;
};

Solver3D::Solver3D(const Registry<Space3D>& registry, PairTracker<Space3D>& pairs)
    : registry_(registry), machinery_(std::make_unique<Machinery>(pairs)) {}

Solver3D::~Solver3D() = default;

void Solver3D::load() {
    for (const auto& rigid : registry_.rigids()) {
        if (rigid->native ? rigid->native->isOutdated() : rigid->reshaped) remake(*rigid);
        if (rigid->native) rigid->native->load();
    }
}

void Solver3D::remake(Rigid3D& rigid) {
    rigid.native.reset();
    if (!rigid.body && !rigid.parts.front()->isSolid()) return;
    if (!accept(machinery_->world.getNumCollisionObjects() < kMaxObjects, "number of 3D solids")) return;
    rigid.native.reset(std::make_unique<BulletBody>(rigid, machinery_->world).release());
}

void Solver3D::advance(float seconds) {
    for (const auto& rigid : registry_.rigids()) {
        if (rigid->native) rigid->native->moveKinematic(seconds);
    }
    machinery_->world.stepSimulation(seconds, 0);
    for (const auto& rigid : registry_.rigids()) {
        if (rigid->native) rigid->native->readBack();
    }
}

}  // namespace brenvale::physics
