/*
 * Turns the anchors, pivot and extra size of a rectangle into its node's local position and its
 * area. A change to any of them goes through layOut, which passes on to the child rectangles when
 * the area differs. The pixel conversions read the resulting area and the node's world matrix.
 */
#include "engine/ui/UiRect.h"

#include "engine/render/Bounds.h"

namespace brenvale {

UiRect& UiRect::child(std::string name) {
    return node().child(std::move(name)).add<UiRect>()->fill();
}

UiRect& UiRect::pin(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    // The size goes first: its layout moves anchorPoint_ to the new anchors, and the offset is
    // measured from there.
    return setExtraSize(size).setAnchoredPosition(offset);
}

UiRect& UiRect::stretch(Vec2 anchorMin, Vec2 anchorMax, Margins margins) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    // With margins of 40 left and 0 right and a central pivot, the extra width is -40 and the
    // anchored x is 40 - 20 = 20.
    setExtraSize({-margins.left - margins.right, -margins.bottom - margins.top});
    return setAnchoredPosition(Vec2{margins.left, margins.bottom} + scale(extraSize_, pivot_));
}

UiRect& UiRect::alongTop(float height, float gap, float sides) {
    return stretch(Anchor::kTopLeft, Anchor::kTopRight, {sides, -gap - height, sides, gap});
}

UiRect& UiRect::alongBottom(float height, float gap, float sides) {
    return stretch(Anchor::kBottomLeft, Anchor::kBottomRight, {sides, gap, sides, -gap - height});
}

UiRect& UiRect::setAnchorMin(Vec2 anchor) {
    anchorMin_ = anchor;
    return layOut();
}

UiRect& UiRect::setAnchorMax(Vec2 anchor) {
    anchorMax_ = anchor;
    return layOut();
}

UiRect& UiRect::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    return layOut();
}

UiRect& UiRect::setExtraSize(Vec2 size) {
    extraSize_ = size;
    return layOut();
}

UiRect& UiRect::setAnchoredPosition(Vec2 position) {
    node().setLocalPosition({anchorPoint_ + position, node().localPosition().z});
    return *this;
}

Vec2 UiRect::screenToLocal(Vec2 screenPoint) const {
    const Mat4& toScreen = node().localToWorld();
    const Vec2 across = toScreen.column(0).xy();
    const Vec2 upward = toScreen.column(1).xy();
    const Vec2 offset = screenPoint - toScreen.column(3).xy();
    // Solves offset = across * x + upward * y. A flattened node makes the divisor zero, and the
    // origin is returned instead.
    const Vec2 local = Vec2{cross(offset, upward), cross(across, offset)} / cross(across, upward);
    return local.isFinite() ? local : Vec2{};
}

bool UiRect::containsScreenPoint(Vec2 screenPoint) const {
    // The box is tested first, because a flattened rectangle turns any point into the origin,
    // which the area may well contain.
    return screenBounds().contains(screenPoint) && area_.contains(screenToLocal(screenPoint));
}

Rect UiRect::screenBounds(Rect local) const {
    const Bounds box = Bounds{local.min(), local.max()}.transformed(node().localToWorld());
    return box.isEmpty() ? Rect{} : Rect::fromMinMax(box.min.xy(), box.max.xy());
}

void UiRect::onAttach() {
    layOut();
}

/// The node has kept its place in the world, so the anchored position is what changes.
void UiRect::onParentChanged() {
    // The anchor point must belong to the new parent before layOut reads the anchored position
    // from it.
    const Rect span = anchorSpan();
    anchorPoint_ = span.min() + scale(span.size(), pivot_);
    layOut();
}

Rect UiRect::anchorSpan() const {
    const Ref<Node> parent = node().parent();
    const Ref<UiRect> outer = parent ? parent->get<UiRect>() : nullptr;
    if (!outer) return {};
    const Rect room = outer->area_;
    return Rect::fromMinMax(room.min() + scale(room.size(), anchorMin_),
                            room.min() + scale(room.size(), anchorMax_));
}

UiRect& UiRect::layOut() {
    // Read before anchorPoint_ changes, since it is the node's position less that point.
    const Vec2 anchored = anchoredPosition();
    const Rect span = anchorSpan();
    anchorPoint_ = span.min() + scale(span.size(), pivot_);
    setAnchoredPosition(anchored);

    const Vec2 size = span.size() + extraSize_;
    const Rect area{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children depend on this area and not on the node's position, so an unchanged area ends the
    // recursion here.
    if (std::exchange(area_, area) == area) return *this;
    for (int i = 0; i < node().childCount(); ++i) {
        if (const Ref<UiRect> inner = node().childAt(i).get<UiRect>()) inner->layOut();
    }
    return *this;
}

}  // namespace brenvale
