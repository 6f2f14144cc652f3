#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace brenvale {

class AlphaGroup;
class Canvas;
class Graphic;
class RectMask;

/// Points of a rectangle, as shares of its size from the lower left corner.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace Anchor

/// Distances inwards from the four edges of a rectangle.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// The rectangle of an interface node, in canvas units. Its two anchors mark out a part of the parent's
/// rectangle, which it follows; its pivot is the point that sits on the node. The anchored position is a
/// view of the node's own, so writing either moves both. A new one is 100 by 100, in its parent's middle.
///
///     UiRect& bar = canvas->rect().child("Bar").alongTop(200);
///     bar.add<Image>(sun);
///     bar.child("Title").fill(40).add<UiText>("Brenvale", 110)->setAlign(TextAlign::Left);
class UiRect final : public Component {
public:
    // Building.

    /// The rectangle of a new last child, which fills this one until it is placed.
    UiRect& child(std::string name);
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return node().add<T>(std::forward<Args>(args)...);
    }

    /// A fixed size, with the pivot at `offset` from a point of the parent.
    UiRect& pin(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Covers the parent, less the margins.
    UiRect& fill(Margins margins = {}) { return stretch({0, 0}, {1, 1}, margins); }
    UiRect& fill(float margin) { return fill(Margins{margin, margin, margin, margin}); }
    /// Covers the part of the parent between two anchors, less the margins.
    UiRect& stretch(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {});
    /// A band as wide as the parent less `sides` on either hand, `gap` away from its edge.
    UiRect& alongTop(float height, float gap = 0, float sides = 0);
    UiRect& alongBottom(float height, float gap = 0, float sides = 0);

    // State. Each setter leaves the other four values as they are.

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    /// How much larger than the span of its anchors it is: the size itself when they coincide.
    Vec2 extraSize() const { return extraSize_; }
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const { return node().localPosition().xy() - anchorPoint_; }
    UiRect& setAnchorMin(Vec2 anchor);
    UiRect& setAnchorMax(Vec2 anchor);
    UiRect& setPivot(Vec2 pivot);
    UiRect& setExtraSize(Vec2 size);
    UiRect& setAnchoredPosition(Vec2 position);

    // Results.

    /// In the node's own space, where the pivot is the origin.
    Rect area() const { return area_; }
    Vec2 size() const { return area_.size(); }
    /// Whatever the anchors are.
    UiRect& setSize(Vec2 size) { return setExtraSize(extraSize_ + size - area_.size()); }

    /// On a canvas, world units are screen pixels.
    Vec2 screenToLocal(Vec2 screenPoint) const;
    /// False for a rectangle that is scaled to nothing.
    bool containsScreenPoint(Vec2 screenPoint) const;
    /// The upright box of pixels round the rectangle, or round another one in its space.
    Rect screenBounds() const { return screenBounds(area_); }
    Rect screenBounds(Rect local) const;

    void onAttach() override;
    void onParentChanged() override;

private:
    friend class AlphaGroup;
    friend class Canvas;
    friend class Graphic;
    friend class GraphicWalk;
    friend class RectMask;

    Rect anchorSpan() const;
    UiRect& layOut();

    Vec2 anchorMin_ = Anchor::kCenter;
    Vec2 anchorMax_ = Anchor::kCenter;
    Vec2 pivot_ = Anchor::kCenter;
    Vec2 extraSize_{100, 100};
    Vec2 anchorPoint_;  // In the parent's space: where the anchored position is zero.
    Rect area_;

    // The node's other interface components, noted here so that drawing need not search for them.
    std::vector<Ref<Graphic>> graphics_;
    Ref<AlphaGroup> group_;
    Ref<RectMask> mask_;
    Ref<Canvas> canvas_;
};

}  // namespace brenvale
