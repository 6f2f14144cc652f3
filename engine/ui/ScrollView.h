#pragma once

#include <optional>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

/// Scrolls a taller child up and down in its own rectangle, by drag and by wheel, with inertia and elastic
/// ends, in real time. Its whole rectangle takes pointers. Add a RectMask to cut the content to it.
///
///     list.add<RectMask>();
///     UiRect& cards = list.child("Cards").alongTop(9000);
///     list.add<ScrollView>(cards);
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Ref<UiRect> content = {}) : content_(content) {}

    Ref<UiRect> content() const { return content_; }
    ScrollView& setContent(Ref<UiRect> content);
    /// A scroll bar's thumb: its anchors are set to span the visible share of its parent's height.
    ScrollView& setThumb(Ref<UiRect> thumb);

    /// 1 at the top of the content and 0 at its bottom; beyond those while an end is stretched.
    float normalizedPosition() const;
    /// Also stops the motion.
    ScrollView& setNormalizedPosition(float position);
    /// Canvas units a second, positive while the content moves up. Exactly 0 at rest.
    float velocity() const { return velocity_; }
    /// Too fast to aim at: a pointer that lands now only catches the list, and presses nothing in it.
    bool isRushing() const;

    // A control that takes drags itself passes them on by calling these.
    void onDragPossible(const PointerEvent& pointer) override;
    void onBeginDrag(const PointerEvent& pointer) override;
    void onDrag(const PointerEvent& pointer) override;
    void onEndDrag(const PointerEvent& pointer) override;
    void onWheel(const PointerEvent& pointer) override;

    void onAttach() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    struct Drag {
        std::shared_ptr<const PointerEvent> pointer;
        bool followsPointer = false;  // Not so for an event made by hand.
        float startY = 0;
        float startOffset = 0;
        float lastOffset = 0;
    };

    /// The content's parent.
    const UiRect& window() const;
    /// How far the content's top is above the view's; from 0 to range() when no end is stretched.
    float offset() const;
    void setOffset(float value);
    float range() const;
    float overshoot() const;
    bool isDraggedBy(const PointerEvent& pointer) const;
    void measureDrag(float seconds);
    void followWheel(float seconds);
    void coast(float seconds);
    void springBack(float seconds);
    void placeThumb();
    void stop();

    Ref<UiRect> content_;
    Ref<UiRect> thumb_;
    std::optional<Drag> drag_;
    float velocity_ = 0;
    float wheelDistance_ = 0;  // What the wheel has asked for and the content has yet to travel.
};

}  // namespace brenvale
