/*
 * Places a sprite in its node's plane. Drawing and bounds both start from shape(), so size, pivot
 * and flips affect them alike.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Node.h"

namespace brenvale {

SpriteRenderer& SpriteRenderer::setSprite(Sprite sprite) {
    sprite_ = sprite;
    return *this;
}

SpriteRenderer& SpriteRenderer::setColor(Color color) {
    color_ = color;
    return *this;
}

SpriteRenderer& SpriteRenderer::setFlipX(bool flip) {
    flipX_ = flip;
    return *this;
}

SpriteRenderer& SpriteRenderer::setFlipY(bool flip) {
    flipY_ = flip;
    return *this;
}

Vec2 SpriteRenderer::size() const {
    return size_ ? *size_ : sprite_.size();
}

SpriteRenderer& SpriteRenderer::setSize(Vec2 size) {
    size_ = size;
    return *this;
}

SpriteRenderer& SpriteRenderer::setFill(SpriteFill fill) {
    fill_ = fill;
    return *this;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const SpriteShape placed = shape();
    Bounds box;
    // A turned node needs all four corners; two opposite ones could span too small a box.
    for (const float x : {placed.lowerLeft.x, placed.upperRight.x}) {
        for (const float y : {placed.lowerLeft.y, placed.upperRight.y})
            box.include(node().toWorld({x, y, 0}));
    }
    return box;
}

void SpriteRenderer::draw(DrawList& list, const View& /*view*/) const {
    if (sprite_) list.addSprite(shape(), node().localToWorld());
}

SpriteShape SpriteRenderer::shape() const {
    // A flip makes the extent negative. With size 4 by 2 and pivot (0.25, 0.5), x runs from -1 to
    // 3; flipped, from 1 to -3, still about the pivot.
    const Vec2 extent = scale(size(), {flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f});
    const Vec2 lowerLeft = -scale(extent, sprite_.pivot());
    return {sprite_, lowerLeft, lowerLeft + extent, color_ * tint(), fill_};
}

}  // namespace brenvale
