#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace brenvale {

/// A text in its node's xy plane, centred on the node unless aligned otherwise. Sizes are in local units.
///
///     node.add<WorldText>("3", 0.8f)->setColor(cream).setOutline(0.06f).setOrder(5);
class WorldText : public RendererOf<WorldText>, public TextOf<WorldText> {
public:
    explicit WorldText(std::string text = {}, float fontSize = 1);

    Color color() const { return color_; }
    WorldText& setColor(Color color);
    /// The box, centred on the node, in which the text is aligned, wraps and shrinks. Zero at first.
    WorldText& setBox(Vec2 size);

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;

private:
    Color color_;
    Rect box_;
};

}  // namespace brenvale
