/*
 * Finds the opacity of a draw list at one point in software: it tests the triangles of the
 * batches, interpolates the texture coordinate in those that hold the point, and multiplies vertex
 * alpha by texel alpha. Loaded pages stay in pages_, so later points on the same page need no
 * second load.
 */
#include "engine/ui/internal/PaintProbe.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

constexpr float kFullAlpha = 255;
/// Keeps a point on the seam of two triangles from being rounded out of both.
constexpr float kSeam = 1e-4f;

/// The texture coordinate at a point of a triangle; none outside it.
std::optional<Vec2> uvAt(Vec2 point, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 toB = (b.position - a.position).xy();
    const Vec2 toC = (c.position - a.position).xy();
    const Vec2 offset = point - a.position.xy();
    const float area = cross(toB, toC);
    if (area == 0) return std::nullopt;
    // The weights of b and c; a has the rest, so a point at b gives (1, 0). Dividing by the signed
    // area makes either winding work.
    const Vec2 share = Vec2{cross(offset, toC), cross(toB, offset)} / area;
    const bool inside = share.x >= -kSeam && share.y >= -kSeam && share.x + share.y <= 1 + kSeam;
    if (!inside) return std::nullopt;
    return a.uv + (b.uv - a.uv) * share.x + (c.uv - a.uv) * share.y;
}

std::size_t texelAt(float coordinate, int side, bool repeats) {
    if (repeats) coordinate -= std::floor(coordinate);
    // A coordinate of exactly 1 on a side of 64 gives 64, which the clamp brings back to 63.
    return static_cast<std::size_t>(
        std::clamp(floorToInt(coordinate * static_cast<float>(side)), 0, side - 1));
}

}  // namespace

float PaintProbe::opacityAt(const DrawList& list, Vec2 point) {
    const auto vertex = [&list](std::uint32_t i) { return list.vertices()[list.indices()[i]]; };
    float opacity = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            if (const std::optional<Vec2> uv = uvAt(point, vertex(i), vertex(i + 1), vertex(i + 2))) {
                const float tint = static_cast<float>(vertex(i).color.a) / kFullAlpha;
                // Overlapping triangles of a list do not add up: two of 0.5 give 0.5.
                opacity = std::max(opacity, tint * alphaOf(batch.brush, *uv));
            }
        }
    }
    return opacity;
}

float PaintProbe::alphaOf(const Brush& brush, Vec2 uv) {
    if (!brush.page) return 1;
    Pixels& page = pages_[brush.page.id];
    if (page.rgba.empty()) page = brush.page.load();
    const std::size_t row = texelAt(uv.y, page.height, brush.repeats);
    const std::size_t column = texelAt(uv.x, page.width, brush.repeats);
    return static_cast<float>(page.rgba[(row * static_cast<std::size_t>(page.width) + column) * 4 + 3]) /
           kFullAlpha;
}

}  // namespace brenvale
