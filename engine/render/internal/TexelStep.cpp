#include "engine/render/internal/TexelStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brenvale {
namespace {

/// Triangles smaller than this, in square pixels, cover no pixel centre worth a mipmap.
constexpr float kNegligibleArea = 1e-6F;
constexpr float kNoBound = std::numeric_limits<float>::infinity();

struct Corner {
    Vec2 pixel;
    /// One over the clip w, by which texture coordinates are interpolated under perspective.
    float nearness;
};

}  // namespace

float TexelStep::largest(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) const {
    const auto cornerOf = [&](const Vec3& p) {
        const auto row = [&](std::size_t r) {
            return toClip[4 * r] * p.x + toClip[4 * r + 1] * p.y + toClip[4 * r + 2] * p.z +
                   toClip[4 * r + 3];
        };
        const float nearness = 1 / row(3);
        return Corner{Vec2(row(0) * clipSpan.x, row(1) * clipSpan.y) * (nearness / 2), nearness};
    };
    const auto texelOf = [&](Vec2 uv) { return Vec2(uv.x * textureSpan.x, uv.y * textureSpan.y); };
    float largest = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        // Plain colours carry a negative u, and sample nothing.
        if (a.uv.x < 0 && b.uv.x < 0 && c.uv.x < 0) continue;
        const Corner ca = cornerOf(a.position);
        const Corner cb = cornerOf(b.position);
        const Corner cc = cornerOf(c.position);
        const float leastNearness = std::min({ca.nearness, cb.nearness, cc.nearness});
        if (!(leastNearness > 0)) return kNoBound;
        const Vec2 p1 = cb.pixel - ca.pixel;
        const Vec2 p2 = cc.pixel - ca.pixel;
        const float area = cross(p1, p2);
        if (std::abs(area) < kNegligibleArea) continue;
        const Vec2 t1 = texelOf(b.uv) - texelOf(a.uv);
        const Vec2 t2 = texelOf(c.uv) - texelOf(a.uv);
        // Texture coordinates, counted from corner a, are n / q, where both n and q change evenly across the
        // picture, and t = n / q stays between the corners' coordinates. Its step per pixel, (n' - t q') / q,
        // is bounded in each coordinate by its value at either end of that range, over the least q.
        const Vec2 low = Vec2(std::min({0.F, t1.x, t2.x}), std::min({0.F, t1.y, t2.y}));
        const Vec2 high = Vec2(std::max({0.F, t1.x, t2.x}), std::max({0.F, t1.y, t2.y}));
        const auto bound = [&](float towardsB, float towardsC) {
            const Vec2 n = t1 * (towardsB * cb.nearness) + t2 * (towardsC * cc.nearness);
            const float q = towardsB * (cb.nearness - ca.nearness) + towardsC * (cc.nearness - ca.nearness);
            const Vec2 step = Vec2(std::max(std::abs(n.x - low.x * q), std::abs(n.x - high.x * q)),
                                   std::max(std::abs(n.y - low.y * q), std::abs(n.y - high.y * q)));
            return step.length() / leastNearness;
        };
        // How the weights of corners b and c change for a pixel across and for one up.
        const float here = std::max(bound(p2.y / area, -p1.y / area), bound(-p2.x / area, p1.x / area));
        largest = std::max(largest, here);
    }
    return largest;
}

}  // namespace brenvale
