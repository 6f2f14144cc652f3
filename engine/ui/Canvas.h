#pragma once

#include <optional>

#include "engine/render/ScreenOverlay.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

/// The root of an interface drawn over the cameras' picture. Its rectangle covers the screen and is never
/// smaller than kReferenceSize: a taller screen adds height and a wider one adds width. Its node is put in
/// the screen's middle and scaled so that world units below it are pixels, wherever its parent is.
///
/// Parents are drawn before their children, and children in order. A disabled canvas shows nothing and
/// takes no pointers, while its nodes run on. A canvas inside another keeps its own rectangle, and is drawn
/// in its place in the tree unless it is given an order.
class Canvas final : public ScreenOverlay {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Canvas() = default;
    /// Higher orders are drawn later and get the pointers first.
    explicit Canvas(int order) : order_(order) {}

    int order() const { return order_.value_or(0); }
    Canvas& setOrder(int order);
    UiRect& rect() const { return *rect_; }
    /// Screen pixels to one canvas unit.
    static float pixelsPerUnit();
    /// The size of an outer canvas's rectangle. It is worked out from the screen's aspect ratio alone, so
    /// that it is the same number at every resolution of one ratio.
    static Vec2 screenSize();

    /// The point of this canvas's rectangle, in its node's space, that shows at a viewport point of the
    /// screen. On an outer canvas no pixel enters it, so a finger's viewport point gives the same canvas
    /// point at every resolution of one aspect ratio.
    Vec2 viewportToLocal(Vec2 viewport) const;
    Vec2 localToViewport(Vec2 local) const;
    /// Where a node below stands in this canvas's node's space. It is composed from the local poses alone,
    /// since the canvas's own pose holds the screen's pixels.
    Vec3 positionOf(const Node& below) const;
    /// Moves a node below to a point of this canvas's node's space, through the local poses alone.
    void place(Node& below, Vec3 point) const;

    /// Whether it is drawn by itself rather than as a part of the canvas above it.
    bool isLayer() const { return order_ || !isNested(); }
    /// Below another canvas, and so not placed by the screen.
    bool isNested() const;
    /// Follows the screen's size and the parent's pose. The engine calls it every frame.
    void fitScreen();

    int overlayOrder() const override { return order(); }
    void drawOverlay(DrawList& list) override;
    void onAttach() override;
    void onCreate() override { fitScreen(); }
    void onEnable() override;

private:
    Vec3 intoSpaceOf(const Node& below, Vec3 point) const;

    std::optional<int> order_;
    Ref<UiRect> rect_;
};

}  // namespace brenvale
