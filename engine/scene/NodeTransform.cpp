/*
 * Stores each node's transform in local space and works out the world pose on demand. World
 * setters convert to local values and end in the local setters, which skip unchanged values,
 * refuse those that aren't finite, and mark the subtree stale. The next read of a pose rebuilds it
 * from the parent's, refreshing stale ancestors on the way.
 */
#include <cmath>

#include "engine/scene/Node.h"

namespace brenvale {
namespace {

bool isSame(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool isSame(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
float dividedOrZero(float value, float divisor) {
    // A flattened axis gives 0 here instead of infinity or NaN.
    return std::abs(divisor) > 1e-20F ? value / divisor : 0;
}

}  // namespace

Node& Node::setLocalPosition(Vec3 position) {
    if (isSame(position, localPosition_) || !accepts(position.isFinite())) return *this;
    localPosition_ = position;
    return invalidatePose();
}

Node& Node::setLocalRotation(Quat rotation) {
    // The dot product sums the squares of all four parts, so one check catches any that is
    // infinite or NaN.
    if (isSame(rotation, localRotation_) || !accepts(std::isfinite(dot(rotation, rotation)))) return *this;
    localRotation_ = rotation.normalized();
    return invalidatePose();
}

Node& Node::setLocalScale(Vec3 scale) {
    if (isSame(scale, localScale_) || !accepts(scale.isFinite())) return *this;
    localScale_ = scale;
    return invalidatePose();
}

Node& Node::setPosition(Vec3 position) {
    if (parent_ == nullptr) return setLocalPosition(position);
    // The way back to local space rounds, and loses whatever a parent's zero scale has flattened.
    return isSame(position, pose().position) ? *this : setLocalPosition(parent_->toLocal(position));
}

Node& Node::setRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left: 90 degrees
    // wanted under a parent at 30, about the same axis, gives 60.
    return setLocalRotation(parent_ != nullptr ? parent_->rotation().inverse() * rotation : rotation);
}

Node& Node::setRight(Vec3 direction) {
    return direction == Vec3::zero() ? *this : setRotation(Quat::fromTo(Vec3::right(), direction));
}

Node& Node::setUp(Vec3 direction) {
    return direction == Vec3::zero() ? *this : setRotation(Quat::fromTo(Vec3::up(), direction));
}

Node& Node::setForward(Vec3 direction) {
    return direction == Vec3::zero() ? *this : setRotation(Quat::lookRotation(direction));
}

Node& Node::lookAt(Vec3 target, Vec3 worldUp) {
    return target == position() ? *this : setRotation(Quat::lookRotation(target - position(), worldUp));
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    // Works from the root down, undoing position, rotation and scale at each level, the reverse of
    // how they are applied. An unturned root at x = 1 with scale 2 maps world x = 5 to (5 - 1) / 2
    // = 2.
    const Vec3 inParent = parent_ != nullptr ? parent_->toLocal(worldPoint) : worldPoint;
    const Vec3 unturned = localRotation_.inverse() * (inParent - localPosition_);
    return {dividedOrZero(unturned.x, localScale_.x), dividedOrZero(unturned.y, localScale_.y),
            dividedOrZero(unturned.z, localScale_.z)};
}

void Node::refreshPose() const {
    const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    // The stamp rises per rebuild, not per change: several setters between two reads count as one
    // step.
    const std::uint32_t stamp = pose_.stamp + 1;
    if (parent_ == nullptr) {
        pose_ = {local, localPosition_, localRotation_, localScale_, stamp};
    } else {
        // Asking the parent first keeps the rule that `invalidatePose` relies on: no pose is fresh
        // below a stale one.
        const WorldPose& outer = parent_->pose();
        pose_ = {outer.matrix * local, outer.matrix.transformPoint(localPosition_),
                 outer.rotation * localRotation_, scale(outer.scale, localScale_), stamp};
    }
    poseStale_ = false;
}

Node& Node::invalidatePose() {
    // A fresh pose implies fresh poses above it, so below a stale one all are stale already.
    if (poseStale_) return *this;
    poseStale_ = true;
    for (const auto& child : children_) child->invalidatePose();
    return *this;
}

bool Node::accepts(bool isFinite) const {
    if (!isFinite) Log::warning("Refused a transform that is not finite on \"" + path() + '"');
    return isFinite;
}

}  // namespace brenvale
