#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"

namespace brenvale {

RawImage& RawImage::setTexture(std::shared_ptr<const Texture> texture) {
    texture_ = std::move(texture);
    return *this;
}

void RawImage::draw(DrawList& list, Color color) const {
    const Rect area = rect().area();
    const auto corner = [&](Vec2 share) {
        return Vertex{node().toWorld(area.min() + scale(area.size(), share)),
                      {share.x, 1 - share.y},
                      Color32::from(color)};
    };
    list.addQuad(texture_ ? Brush(*texture_) : Brush(),
                 {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace brenvale
