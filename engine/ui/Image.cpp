/*
 * Draws a sprite or a plain colour over its painted area. A full image goes to the draw list as
 * one sprite that carries the fill mode and scale; drawFilled builds a partly filled one as a fan
 * of triangles and leaves mode and scale aside. The fan lies in the unit square, which maps both
 * to the area and to the sprite's texture coordinates, so a partial image crops the picture
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace brenvale {
namespace {

/// Where a ray from the middle of the unit square leaves it, `turn` of a full turn clockwise from the top.
Vec2 rimPoint(float turn) {
    // Dividing by twice the longer component puts the point on the square's edge: an eighth of a
    // turn gives (0.71, 0.71), scaled to (0.5, 0.5), which from the middle reaches the corner (1,
    // 1).
    const Vec2 direction = rotated(Vec2::up(), -360 * turn);
    return Anchor::kCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Vec2> wedge(float amount) {
    std::vector<Vec2> fan{Anchor::kCenter, Anchor::kTop};
    for (const float cornerTurn : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Only corners already passed join the fan, in clockwise order: 0.3 yields the middle, the
        // top, the upper right corner and then the rim at 0.3.
        if (cornerTurn < amount) fan.push_back(rimPoint(cornerTurn));
    }
    fan.push_back(rimPoint(amount));
    return fan;
}

std::vector<Vec2> box(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// The shown part of the unit square, as a fan of triangles round its first point.
std::vector<Vec2> shownPart(FillFrom from, float amount) {
    switch (from) {
        case FillFrom::Left: return box({0, 0}, {amount, 1});
        case FillFrom::Right: return box({1 - amount, 0}, {1, 1});
        case FillFrom::Bottom: return box({0, 0}, {1, amount});
        case FillFrom::Top: return box({0, 1 - amount}, {1, 1});
        case FillFrom::Clockwise: break;
    }
    return wedge(amount);
}

}  // namespace

Image& Image::setSprite(Sprite sprite) {
    sprite_ = sprite;
    return *this;
}

Image& Image::setSliced(float borderScale) {
    mode_ = SpriteFill::Sliced;
    pictureScale_ = borderScale;
    return *this;
}

Image& Image::setTiled(float tileScale) {
    mode_ = SpriteFill::Tiled;
    pictureScale_ = tileScale;
    return *this;
}

Image& Image::setKeepsAspect(bool keeps) {
    keepsAspect_ = keeps;
    return *this;
}

Image& Image::setFilled(FillFrom from, float amount) {
    fillFrom_ = from;
    return setFillAmount(amount);
}

Image& Image::setFillAmount(float amount) {
    fillAmount_ = clamp01(amount);
    return *this;
}

Rect Image::paintedArea() const {
    const Rect area = rect().area();
    if (!keepsAspect_ || !sprite_) return area;
    // A 200 by 100 picture in a 100 by 100 area is scaled by min(0.5, 1), to 100 by 50.
    const Vec2 natural = sprite_.size();
    return Rect::fromCenter(area.center(),
                            natural * std::min(area.width / natural.x, area.height / natural.y));
}

void Image::draw(DrawList& list, Color color) const {
    const Rect area = paintedArea();
    const bool showsSomething = area.width > 0 && area.height > 0 && fillAmount_ > 0;
    if (!showsSomething) return;
    if (fillAmount_ < 1) {
        drawFilled(list, color);
    } else {
        list.addSprite({sprite_, area.min(), area.max(), color, mode_, kUnitsPerPictureUnit * pictureScale_},
                       node().localToWorld());
    }
}

void Image::drawFilled(DrawList& list, Color color) const {
    const SpriteInfo& info = sprite_.info();
    const Rect area = paintedArea();
    list.use(Brush(info));
    const std::uint32_t first = list.nextVertex();
    for (const Vec2 point : shownPart(fillFrom_, fillAmount_)) {
        const Vec2 uv = info.uvLowerLeft + scale(info.uvUpperRight - info.uvLowerLeft, point);
        const std::uint32_t added = list.addVertex(
            {node().toWorld(area.min() + scale(area.size(), point)), uv, Color32::from(color)});
        // A triangle needs the first point and two more, so joining begins with the third vertex;
        // a box of four gives two.
        if (added >= first + 2) list.joinTriangle(first, added - 1, added);
    }
}

}  // namespace brenvale
