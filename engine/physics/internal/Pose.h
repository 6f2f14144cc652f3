#pragma once

#include <algorithm>

#include "engine/math/Mat4.h"

namespace brenvale::physics {

/// A position and a rotation without scale. In 2D the rotation is about z alone.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 toWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 toLocal(Vec3 point) const { return rotation.inverse() * (point - position); }
};

// The vector types compare approximately, which would lose a slow drift.
inline bool identical(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool identical(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline bool identical(const Pose& a, const Pose& b) {
    return identical(a.position, b.position) && identical(a.rotation, b.rotation);
}

inline Vec3 absolute(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

/// A box aligned with the axes. It starts empty, and an empty one overlaps nothing.
struct Extent {
    Vec3 min{kInfinity, kInfinity, kInfinity};
    Vec3 max{-kInfinity, -kInfinity, -kInfinity};

    static Extent around(Vec3 center, Vec3 half) { return {center - half, center + half}; }

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2; }
    Vec3 size() const { return max - min; }
    Extent grown(float margin) const { return {min - Vec3::one() * margin, max + Vec3::one() * margin}; }
    /// No point of the box is farther from `point` than this.
    float reachFrom(Vec3 point) const { return (absolute(center() - point) + size() / 2).length(); }

    void include(const Extent& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
    }

    bool overlaps(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    Extent placed(const Pose& pose) const {
        if (isEmpty()) return {};
        const Vec3 half = size() / 2;
        return around(pose.toWorld(center()), absolute(pose.rotation * Vec3{half.x, 0, 0}) +
                                                  absolute(pose.rotation * Vec3{0, half.y, 0}) +
                                                  absolute(pose.rotation * Vec3{0, 0, half.z}));
    }
};

/// The nearest approach of two shapes.
struct Gap {
    /// Zero or less when they overlap.
    float distance = kInfinity;
    /// On the second shape.
    Vec3 point;
    /// From the second shape toward the first.
    Vec3 normal;
};

/// Where a ray or a cast meets a shape.
struct Impact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

}  // namespace brenvale::physics
