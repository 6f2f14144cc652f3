/*
 * Draws a texture, or a plain colour without one, as a single quad over its rectangle, shrunk to
 * the texture's proportions if asked.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace brenvale {

RawImage& RawImage::setTexture(std::shared_ptr<const Texture> texture) {
    texture_ = std::move(texture);
    return *this;
}

RawImage& RawImage::setKeepsAspect(bool keeps) {
    keepsAspect_ = keeps;
    return *this;
}

Rect RawImage::paintedArea() const {
    const Rect area = rect().area();
    // Without a texture there are no proportions to keep.
    if (!keepsAspect_ || !texture_) return area;
    const Vec2 natural{static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    return Rect::fromCenter(area.center(),
                            natural * std::min(area.width / natural.x, area.height / natural.y));
}

void RawImage::draw(DrawList& list, Color color) const {
    const Rect area = paintedArea();
    // The second texture coordinate runs against the area's height: the lower left corner (0, 0)
    // takes (0, 1) and the upper left (0, 1) takes (0, 0).
    const auto corner = [&](Vec2 share) {
        return Vertex{node().toWorld(area.min() + scale(area.size(), share)),
                      {share.x, 1 - share.y},
                      Color32::from(color)};
    };
    list.addQuad(texture_ ? Brush(*texture_) : Brush(),
                 {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace brenvale
