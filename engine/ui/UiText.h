#pragma once

#include <string>

#include "engine/render/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace brenvale {

/// A text in its rectangle: centred, white and not wrapped at first. Sizes are in canvas units. What does
/// not fit spills over, unless it is told to wrap or shrink.
class UiText : public GraphicOf<UiText>, public TextOf<UiText> {
public:
    explicit UiText(std::string text = {}, float fontSize = 56, Color color = {});

    const TextLayout& layout() const { return block().layout(rect().area()); }

    void draw(DrawList& list, Color color) const override;
    Rect paintedArea() const override;
};

}  // namespace brenvale
