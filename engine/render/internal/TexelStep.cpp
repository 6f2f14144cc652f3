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
        const float mostNearness = std::max({ca.nearness, cb.nearness, cc.nearness});
        if (!(leastNearness > 0) || !(mostNearness < kNoBound)) return kNoBound;
        const Vec2 p1 = cb.pixel - ca.pixel;
        const Vec2 p2 = cc.pixel - ca.pixel;
        const float area = cross(p1, p2);
        if (!(std::abs(area) < kNoBound)) return kNoBound;
        if (std::abs(area) < kNegligibleArea) continue;
        const Vec2 t1 = texelOf(b.uv) - texelOf(a.uv);
        const Vec2 t2 = texelOf(c.uv) - texelOf(a.uv);
        // How the weights of corners b and c change for a pixel across and for one up.
        const Vec2 across(p2.y / area, -p1.y / area);
        const Vec2 up(-p2.x / area, p1.x / area);
        const float towardsB = cb.nearness - ca.nearness;
        const float towardsC = cc.nearness - ca.nearness;
        const auto qStep = [&](Vec2 weights) { return weights.x * towardsB + weights.y * towardsC; };
        // Texture coordinates, counted from corner a, are n / q, where both n and q change evenly across the
        // picture. The driver steps between the pixels of a square of four, some of which may lie a pixel
        // outside the triangle, so the bound holds over the triangle widened by a pixel each way: there q is
        // at least the corners' least less a step each way, and t = n / q lies between its values at the
        // widened corners.
        const float leastQ = leastNearness - std::abs(qStep(across)) - std::abs(qStep(up));
        if (!(leastQ > 0)) return kNoBound;
        Vec2 low(kNoBound, kNoBound);
        Vec2 high(-kNoBound, -kNoBound);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
            for (const Vec2 offset : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec2 w = corner + across * offset.x + up * offset.y;
                const Vec2 t = (t1 * (w.x * cb.nearness) + t2 * (w.y * cc.nearness)) *
                               (1 / (ca.nearness + w.x * towardsB + w.y * towardsC));
                low = Vec2(std::min(low.x, t.x), std::min(low.y, t.y));
                high = Vec2(std::max(high.x, t.x), std::max(high.y, t.y));
            }
        }
        // The step per pixel, (n' - t q') / q, is bounded in each coordinate by its value at either end of
        // that range, over the least q.
        const auto bound = [&](Vec2 weights) {
            const Vec2 n = t1 * (weights.x * cb.nearness) + t2 * (weights.y * cc.nearness);
            const float q = qStep(weights);
            const Vec2 step = Vec2(std::max(std::abs(n.x - low.x * q), std::abs(n.x - high.x * q)),
                                   std::max(std::abs(n.y - low.y * q), std::abs(n.y - high.y * q)));
            return step.length() / leastQ;
        };
        const float here = std::max(bound(across), bound(up));
        // A corner on the camera's plane, or coordinates too large for a float, leave no bound.
        if (!(here < kNoBound)) return kNoBound;
        largest = std::max(largest, here);
    }
    return largest;
}

}  // namespace brenvale
