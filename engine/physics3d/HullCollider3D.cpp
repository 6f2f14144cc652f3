#include "engine/physics3d/HullCollider3D.h"

#include <algorithm>

#include "engine/physics3d/internal/ShapeBuilder3D.h"

namespace brenvale {

namespace {

constexpr float kLeastDepth = 1e-4f;

/// Looks for a line, a plane and then a point off that plane, each through the point farthest from the last.
bool hasVolume(const std::vector<Vec3>& points) {
    if (points.empty()) return false;
    const auto farthest = [&](auto measure) {
        return std::ranges::max(points, {}, [&](Vec3 point) { return measure(point - points.front()); }) -
               points.front();
    };
    const Vec3 line = farthest([](Vec3 v) { return v.length(); });
    const Vec3 normal = cross(line, farthest([&](Vec3 v) { return cross(line, v).length(); })).normalized();
    const auto depth = [&](Vec3 v) { return std::abs(dot(normal, v)); };
    return depth(farthest(depth)) > kLeastDepth;
}

}  // namespace

HullCollider3D& HullCollider3D::setPoints(std::vector<Vec3> points) {
    if (!physics::accept(std::ranges::all_of(points, &Vec3::isFinite) && hasVolume(points), "hull"))
        return *this;
    points_ = std::move(points);
    reshape();
    return *this;
}

void HullCollider3D::describe(physics::ShapeBuilder3D& builder) const {
    builder.addHull(points_);
}

}  // namespace brenvale
