#pragma once

#include <optional>

#include "engine/ui/Control.h"

namespace brenvale {

/// A number chosen by dragging from left to right, in 0..1 unless given another range.
class Slider : public Control, public DragHandler {
public:
    /// The value changed, by a pointer or by setValue.
    Event<float> onChange;
    Event<> onPress;
    /// Follows every onPress, also when the slider is hidden under the finger.
    Event<> onRelease;

    Slider& setRange(float minimum, float maximum);
    Slider& setWholeNumbers(bool whole = true);
    /// The handle's anchors travel across its parent, whose width is thus the length of the track.
    Slider& setHandle(Ref<UiRect> handle);
    /// The fill's right anchor follows the value across its parent.
    Slider& setFill(Ref<UiRect> fill);

    float value() const { return value_; }
    /// From 0 at the left end to 1 at the right.
    float normalizedValue() const;
    Slider& setValue(float value);
    /// Without raising onChange.
    Slider& setValueSilently(float value);
    bool isHeld() const { return holder_.has_value(); }

    void onPointerDown(const PointerEvent& pointer) override;
    void onPointerUp(const PointerEvent& pointer) override;
    void onDrag(const PointerEvent& pointer) override;
    void onDisable() override { letGo(); }

private:
    const UiRect& track() const;
    /// 0 at the track's left end and 1 at its right; not clamped.
    float shareAt(Vec2 screenPoint) const;
    void letGo();

    Ref<UiRect> handle_;
    Ref<UiRect> fill_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    std::optional<int> holder_;  // The pointer that holds it.
    float grabOffset_ = 0;       // Keeps a handle that was grabbed off its middle from jumping.
};

}  // namespace brenvale
