#pragma once

#include <optional>

#include "engine/content/Sprite.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace brenvale {

/// Shows a picture in its node's xy plane, from both sides, with the picture's pivot on the node.
class SpriteRenderer : public RendererOf<SpriteRenderer> {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : sprite_(sprite) {}

    /// An empty sprite draws nothing.
    Sprite sprite() const { return sprite_; }
    SpriteRenderer& setSprite(Sprite sprite);
    Color color() const { return color_; }
    SpriteRenderer& setColor(Color color);

    /// Mirrors the picture about its pivot.
    bool flipX() const { return flipX_; }
    SpriteRenderer& setFlipX(bool flip);
    bool flipY() const { return flipY_; }
    SpriteRenderer& setFlipY(bool flip);

    /// The drawn size in local units: the picture's own until one is set.
    Vec2 size() const;
    SpriteRenderer& setSize(Vec2 size);
    SpriteFill fill() const { return fill_; }
    SpriteRenderer& setFill(SpriteFill fill);
    SpriteRenderer& setTiled(Vec2 size) { return setFill(SpriteFill::Tiled).setSize(size); }
    SpriteRenderer& setSliced(Vec2 size) { return setFill(SpriteFill::Sliced).setSize(size); }

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;

private:
    SpriteShape shape() const;

    Sprite sprite_;
    Color color_{1, 1, 1, 1};
    std::optional<Vec2> size_;
    SpriteFill fill_ = SpriteFill::Stretched;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace brenvale
