/*
 * Keeps a joint's anchor and lists the joint in the world's JointSet2D while it is enabled.
 */
#include "engine/physics2d/Joint2D.h"

#include "engine/physics2d/internal/JointSet2D.h"

namespace brenvale {

Joint2D& Joint2D::setAnchor(Vec2 anchor) {
    // An anchor that is not finite is refused and the old one stays.
    if (physics::acceptFinite(anchor, "joint anchor")) anchor_ = anchor;
    return *this;
}

void Joint2D::onEnable() {
    world().system<physics::JointSet2D>().add(*this);
}

void Joint2D::onDisable() {
    world().system<physics::JointSet2D>().remove(*this);
}

}  // namespace brenvale
