#pragma once

#include "engine/render/DrawList.h"

namespace brenvale {

/// Cuts a shape into the quads that its fill needs and adds them to the list.
void paintSprite(DrawList& list, const SpriteShape& shape, const Mat4& transform);

/// The texture coordinate of a point of a picture, (0, 0) being its lower left and (1, 1) its upper right.
inline Vec2 uvAt(const SpriteInfo& sprite, Vec2 point) {
    return sprite.uvLowerLeft + scale(sprite.uvUpperRight - sprite.uvLowerLeft, point);
}

}  // namespace brenvale
