/*
 * Builds transforms and projections, applies them to points, and multiplies and inverts them.
 * Vectors are columns, so a matrix's columns are the images of the axes, and the right factor of a
 * product acts first. The inverse is worked out in double precision and narrowed to float only at
 * the end.
 */
#include "engine/math/Mat4.h"

#include <array>

namespace brenvale {
namespace {

constexpr int kSize = 4;

using Column = std::array<double, kSize>;

double dotColumns(const Column& a, const Column& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

// A negative factor adds, which `inverse` uses to build up its sum.
void subtractScaled(Column& from, const Column& what, double factor) {
    for (int i = 0; i < kSize; ++i) from[i] -= what[i] * factor;
}

}  // namespace

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
    // Multiplying the rotated axis by its scale equals scaling before rotating. The rotation must
    // have unit length, or the axes are distorted.
    const Vec3 x = rotation * Vec3::right() * scale.x;
    const Vec3 y = rotation * Vec3::up() * scale.y;
    const Vec3 z = rotation * Vec3::forward() * scale.z;
    return {{x.x, x.y, x.z, 0.f, y.x, y.y, y.z, 0.f, z.x, z.y, z.z, 0.f, position.x, position.y, position.z,
             1.f}};
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    // Opposite bounds must differ. From 0 to 800 the factor is 0.0025 and the centre 400, so the
    // offset is -1, and 800 maps to 2 - 1 = 1.
    const Vec3 factor{2.f / (right - left), 2.f / (top - bottom), 2.f / (farPlane - nearPlane)};
    const Vec3 centre = Vec3{left + right, bottom + top, nearPlane + farPlane} / 2.f;
    return trs(-scale(centre, factor), Quat::identity(), factor);
}

Mat4 Mat4::perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // At 90 degrees the zoom is 1: a point as high as it is deep lands on the upper edge.
    const float zoom = 1.f / std::tan(verticalDegrees * kDegToRad / 2.f);
    Mat4 result;
    result.at(0, 0) = zoom / aspect;
    result.at(1, 1) = zoom;
    // With planes at 1 and 3 these two entries are 2 and -3. Depth 1 gives -1 / 1 = -1, and depth
    // 3 gives 3 / 3 = 1.
    result.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    result.at(2, 3) = -2.f * farPlane * nearPlane / (farPlane - nearPlane);
    result.at(3, 2) = 1.f;
    // Clears the 1 left from the identity, so that w is exactly the depth z.
    result.at(3, 3) = 0.f;
    return result;
}

Vec3 Mat4::projectPoint(Vec3 p) const {
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return w == 0.f ? transformPoint(p) : transformPoint(p) / w;
}

Mat4 Mat4::inverse() const {
    // The columns are made square to each other while `recipe` records how. Unlike a division by the
    // determinant, this can simply pass over a flattened axis.
    constexpr double kFlattened = 1e-24;
    std::array<Column, kSize> square{}, recipe{}, sum{};
    for (int i = 0; i < kSize; ++i) {
        square[i] = {at(0, i), at(1, i), at(2, i), at(3, i)};
        // Starts as the identity. Throughout, this matrix times `recipe[i]` gives `square[i]`.
        recipe[i][i] = 1.0;
    }
    for (int i = 0; i < kSize; ++i) {
        const double weight = dotColumns(square[i], square[i]);
        // The weight is a squared length, so the limit corresponds to a length of 1e-12. The
        // negated test also passes over NaN.
        if (!(weight > kFlattened) || std::isinf(weight)) continue;
        for (int later = i + 1; later < kSize; ++later) {
            // Removes from each later column the part that runs along this one. The recipe gets
            // the same step, or the two would no longer match.
            const double share = dotColumns(square[later], square[i]) / weight;
            subtractScaled(square[later], square[i], share);
            subtractScaled(recipe[later], recipe[i], share);
        }
        // Adds this column's contribution to the inverse. A column (2, 0, 0, 0) has weight 4 and
        // contributes 2 / 4 = 0.5, which undoes a scale of 2.
        for (int column = 0; column < kSize; ++column)
            subtractScaled(sum[column], recipe[i], -square[i][column] / weight);
    }
    Mat4 result;
    for (int i = 0; i < kSize * kSize; ++i) result.m[i] = static_cast<float>(sum[i / kSize][i % kSize]);
    return result;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    // A separate result leaves both factors intact while they are still being read.
    Mat4 result;
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            result.at(row, column) = a.at(row, 0) * b.at(0, column) + a.at(row, 1) * b.at(1, column) +
                                     a.at(row, 2) * b.at(2, column) + a.at(row, 3) * b.at(3, column);
        }
    }
    return result;
}

}  // namespace brenvale
