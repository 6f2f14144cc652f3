#pragma once

#include "engine/render/Renderer.h"

namespace brenvale {

/// How a stroke looks from its start to its end. Widths are in world units, whatever the node's scale.
struct StrokeStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
};

/// What lines and trails have in common: a smooth ribbon with round ends that always faces the camera.
template <class Self>
class StrokeRenderer : public RendererOf<Self> {
public:
    float startWidth() const { return style_.startWidth; }
    float endWidth() const { return style_.endWidth; }
    Self& setStartWidth(float width) { return setWidths(width, endWidth()); }
    Self& setEndWidth(float width) { return setWidths(startWidth(), width); }
    Self& setWidth(float width) { return setWidths(width, width); }
    Self& setWidths(float start, float end) {
        style_.startWidth = start;
        style_.endWidth = end;
        return static_cast<Self&>(*this);
    }

    Color startColor() const { return style_.startColor; }
    Color endColor() const { return style_.endColor; }
    Self& setStartColor(Color color) { return setColors(color, endColor()); }
    Self& setEndColor(Color color) { return setColors(startColor(), color); }
    Self& setColor(Color color) { return setColors(color, color); }
    Self& setColors(Color start, Color end) {
        style_.startColor = start;
        style_.endColor = end;
        return static_cast<Self&>(*this);
    }

protected:
    const StrokeStyle& style() const { return style_; }

private:
    StrokeStyle style_;
};

}  // namespace brenvale
