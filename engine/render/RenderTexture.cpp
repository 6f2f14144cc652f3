/*
 * Fills, layers, paints and reads back a texture on the graphics device. Beside the pixels goes a
 * box of what may have been painted, in fractions of the texture with y upwards: paint() widens
 * it, clear() empties it or makes it the whole. Wiping and overlaying then touch only that part,
 * so whatever draws here must keep the box wide enough.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/internal/Device.h"
#include "engine/render/internal/GpuTexture.h"
#include "engine/render/internal/TextureWork.h"

namespace brenvale {
namespace {

Region regionOf(const RenderTexture& texture) {
    return {texture.onDevice().framebuffer(), {0, 0, texture.width(), texture.height()}};
}

/// The part of a texture that may hold something, with a margin for its filter.
std::array<Vertex, 4> paintedPartOf(const Texture& texture) {
    const Bounds& painted = texture.onDevice().painted;
    // One pixel of the shorter side: at 200 by 100 that is 0.01, so two pixels across and one up.
    const float margin = 1 / static_cast<float>(std::min(texture.width(), texture.height()));
    const auto corner = [](float x, float y) {
        // Vertices may lie outside the view, so the box can reach beyond 0 to 1. The picture's v
        // runs downwards, hence the flip.
        const Vec3 inside{std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f), 0};
        return Vertex{inside, {inside.x, 1 - inside.y}};
    };
    const Vec3 low = painted.min - Vec3{margin, margin, 0};
    const Vec3 high = painted.max + Vec3{margin, margin, 0};
    return {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)};
}

/// The same part in whole pixels, top row first.
Region paintedRegionOf(const RenderTexture& texture) {
    // Corner 3 has the least u and v and corner 1 the greatest; both are rounded outwards. At 64
    // by 64, a box from y 0.25 to 0.5 gives rows 31 to 49, margin included. The box must not be
    // empty.
    const std::array<Vertex, 4> corners = paintedPartOf(texture);
    const Vec2 size{static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    const Vec2 from = scale(corners[3].uv, size);
    const Vec2 to = scale(corners[1].uv, size);
    const int left = floorToInt(from.x);
    const int top = floorToInt(from.y);
    return {texture.onDevice().framebuffer(), {left, top, ceilToInt(to.x) - left, ceilToInt(to.y) - top}};
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, TextureFilter filter)
    : Texture(width, height, filter == TextureFilter::Mipmapped ? TextureFilter::Bilinear : filter) {}

void RenderTexture::clear(Color color) {
    const TextureWork work;
    if (color.a > 0) {
        Device::clearAll(regionOf(*this), color);
        onDevice().markAllPainted();
    } else {
        // A camera wipes its target in every frame, and without a graphics card each pixel counts.
        if (!onDevice().painted.isEmpty()) Device::clearArea(paintedRegionOf(*this), color);
        onDevice().painted = {};
    }
    Device::current().settle();
}

void RenderTexture::overlay(const Texture& top) {
    const TextureWork work;
    if (&top == this || top.onDevice().painted.isEmpty()) return;
    static DrawList list;
    // The list is kept between calls, so it is emptied first. A view of one by one pixel makes the
    // box's fractions fit as positions.
    list.reset(View::ofPixels(1, 1));
    list.addQuad(Brush(top), paintedPartOf(top));
    paint(list);
}

void RenderTexture::paint(const DrawList& list) {
    const TextureWork work;
    Device& device = Device::current();
    device.paint(list, regionOf(*this), Device::Orientation::Texture);
    device.settle();
    GpuTexture& texture = onDevice();
    // A perspective view marks everything, since a vertex behind the eye has no usable place in
    // the picture.
    if (!list.view().orthographic) return texture.markAllPainted();
    for (const Vertex& vertex : list.vertices())
        texture.painted.include(list.view().toViewport(vertex.position));
}

Picture RenderTexture::read(int width, int height) const {
    const TextureWork work;
    const Region whole = regionOf(*this);
    if (width == this->width() && height == this->height()) return whole.read();
    const Region scaled = Device::current().scratch(std::max(1, width), std::max(1, height));
    whole.copyTo(scaled);
    return scaled.read();
}

}  // namespace brenvale
