#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

class DrawList;

/// Something that fills a UiRect, which it adds to its node if need be. This base draws nothing, so by
/// itself it is an invisible touch area.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    Graphic& setColor(Color color);
    /// Whether its rectangle stops pointers, however transparent it is. On at first, except for texts.
    bool isTouchTarget() const { return touchTarget_; }
    Graphic& setTouchTarget(bool target);
    UiRect& rect() const { return *rect_; }

    /// Adds triangles in screen pixels. `color` is its own, faded by the groups above it.
    virtual void draw(DrawList& /*list*/, Color /*color*/) const {}
    /// The part of the node's space that `draw` may paint.
    virtual Rect paintedArea() const { return rect().area(); }

    /// A class that overrides this must call it.
    void onAttach() override;

private:
    Ref<UiRect> rect_;
    Color color_;
    bool touchTarget_ = true;
};

/// Gives the common setters the derived type, so that they chain with its own.
template <class Self>
class GraphicOf : public Graphic {
public:
    Self& setColor(Color color) { return static_cast<Self&>(Graphic::setColor(color)); }
    Self& setTouchTarget(bool target) { return static_cast<Self&>(Graphic::setTouchTarget(target)); }
};

}  // namespace brenvale
