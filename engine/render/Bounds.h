#pragma once

#include <limits>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// A box aligned with the axes. It starts empty and grows to hold what is included.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();
    static constexpr int kCorners = 8;

    Vec3 min{kFar, kFar, kFar};
    Vec3 max{-kFar, -kFar, -kFar};

    bool isEmpty() const { return min.x > max.x; }
    /// Both are zero while the box is empty.
    Vec3 center() const;
    Vec3 size() const;
    /// The eight corners are numbered 0 to 7.
    Vec3 corner(int index) const;

    void include(Vec3 point, float radius = 0);
    /// The smallest aligned box that holds this one after a transform.
    Bounds transformed(const Mat4& transform) const;
};

}  // namespace brenvale
