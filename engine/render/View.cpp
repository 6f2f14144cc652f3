#include "engine/render/View.h"

#include <algorithm>

namespace brenvale {
namespace {

/// Keeps the division sound for a point in the camera's own plane.
constexpr float kLeastDepth = 1e-6f;
/// An overlay's z is never cut off.
constexpr float kEndlessDepth = 1e9f;
/// Outlines and soft edges reach a little beyond a renderer's bounds.
constexpr float kCullingSlack = 1.02f;

}  // namespace

View View::ofPixels(float width, float height) {
    return {.position = {width / 2, height / 2, 0},
            .halfHeight = height / 2,
            .aspect = width / height,
            .nearClip = -kEndlessDepth,
            .farClip = kEndlessDepth,
            .pixelHeight = height};
}

float View::depthOf(Vec3 point) const {
    return dot(point - position, forward);
}

Vec3 View::directionTo(Vec3 point) const {
    return orthographic ? forward : (point - position).normalized();
}

float View::pixelSizeAt(Vec3 point) const {
    return 2 * halfHeightAt(std::max(depthOf(point), nearClip)) / pixelHeight;
}

Vec3 View::toViewport(Vec3 point) const {
    const Vec3 offset = point - position;
    const float depth = dot(offset, forward);
    const float height = 2 * halfHeightAt(depth == 0 ? kLeastDepth : depth);
    return {0.5f + dot(offset, right) / (height * aspect), 0.5f + dot(offset, up) / height, depth};
}

Vec3 View::fromViewport(Vec3 point) const {
    const float height = 2 * halfHeightAt(point.z);
    return position + right * ((point.x - 0.5f) * height * aspect) + up * ((point.y - 0.5f) * height) +
           forward * point.z;
}

bool View::sees(const Bounds& bounds) const {
    if (bounds.isEmpty()) return false;
    // One bit for each of the six sides of the view that every corner so far lies beyond.
    int beyondAll = ~0;
    for (int index = 0; index < Bounds::kCorners && beyondAll != 0; ++index) {
        const Vec3 offset = bounds.corner(index) - position;
        const Vec3 local{dot(offset, right) / aspect, dot(offset, up), dot(offset, forward)};
        const float reach = halfHeightAt(local.z) * kCullingSlack;
        beyondAll &= (local.x < -reach) | (local.x > reach) << 1 | (local.y < -reach) << 2 |
                     (local.y > reach) << 3 | (local.z < nearClip) << 4 | (local.z > farClip) << 5;
    }
    return beyondAll == 0;
}

}  // namespace brenvale
