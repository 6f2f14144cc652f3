/*
 * Lays a text block out in a box centred on the node and carries it into the world by the node's
 * transform, for bounds and drawing alike.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace brenvale {

WorldText::WorldText(std::string text, float fontSize) {
    setText(std::move(text)).setFontSize(fontSize);
}

WorldText& WorldText::setColor(Color color) {
    color_ = color;
    return *this;
}

WorldText& WorldText::setBox(Vec2 size) {
    box_ = Rect::fromCenter({}, size);
    return *this;
}

Bounds WorldText::bounds() const {
    if (text().empty()) return {};
    const Rect area = block().paintedArea(box_);
    return Bounds{area.min(), area.max()}.transformed(node().localToWorld());
}

void WorldText::draw(DrawList& list, const View& view) const {
    const Mat4& transform = node().localToWorld();
    // The longer axis decides under uneven scaling. Divided by a pixel's world length it gives
    // pixels per local unit: 2 / 0.01 is 200.
    const float scale = std::max(transform.column(0).length(), transform.column(1).length());
    block().draw(list, box_, transform, scale / view.pixelSizeAt(node().position()), color_ * tint());
}

}  // namespace brenvale
