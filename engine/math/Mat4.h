#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// Column-major: the element at a row and column is `m[column * 4 + row]`.
struct Mat4 {
    float m[16] = {1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f};

    static constexpr Mat4 identity() { return {}; }
    /// Scales, then rotates, then moves.
    static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);

    // Both projections look along +z and map the near and far planes to -1 and 1.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane,
                             float farPlane);
    static Mat4 perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);

    constexpr float& at(int row, int column) { return m[column * 4 + row]; }
    constexpr float at(int row, int column) const { return m[column * 4 + row]; }
    /// The top three rows of a column: 0 to 2 are the axes, 3 is the translation.
    constexpr Vec3 column(int index) const { return {at(0, index), at(1, index), at(2, index)}; }

    constexpr Vec3 transformVector(Vec3 v) const {
        return column(0) * v.x + column(1) * v.y + column(2) * v.z;
    }
    /// For affine matrices; see `projectPoint`.
    constexpr Vec3 transformPoint(Vec3 p) const { return transformVector(p) + column(3); }
    /// With the perspective division, which is left out where it would divide by zero.
    Vec3 projectPoint(Vec3 p) const;

    /// Always finite. What a zero scale has flattened comes back as 0, and the other axes are still undone.
    Mat4 inverse() const;
};

/// Applies `b` first.
Mat4 operator*(const Mat4& a, const Mat4& b);

}  // namespace brenvale
