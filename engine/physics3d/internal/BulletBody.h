#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics3d/internal/Space3D.h"

namespace brenvale::physics {

/// A rigid's twin in a Bullet world. Its shapes, type and centre of mass are fixed; when one of them changes
/// the solver makes a new twin. Bullet puts a body's origin at its centre of mass.
class BulletBody {
public:
    BulletBody(Rigid3D& rigid, btDiscreteDynamicsWorld& world);
    ~BulletBody();
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    /// The collider behind one side of a contact point.
    static Part3D& partOf(const btCollisionObject& object, int childIndex);

    bool isOutdated() const;
    /// Copies the rigid's state, at the start of a step.
    void load();
    /// Bullet does not move kinematic bodies.
    void moveKinematic(float seconds);
    void readBack();

    /// The velocity of a point of the world that is carried along.
    btVector3 velocityAt(const btVector3& point) const;

private:
    btCollisionShape& gatherShapes();
    void loadPose();
    void loadDynamics();

    Rigid3D& rigid_;
    btDiscreteDynamicsWorld& world_;
    BodyType type_;
    Vec3 center_;
    std::vector<Part3D*> parts_;
    std::vector<std::shared_ptr<btCollisionShape>> shapes_;
    /// Without a tree of its children, whose order would depend on their addresses.
    btCompoundShape compound_{false};
    btEmptyShape nothing_;
    btRigidBody body_;
};

}  // namespace brenvale::physics
