/*
 * Turns pointer positions into a value and moves handle and fill to match. Changes of the value
 * end in setValueSilently, which rounds, clamps and places both; setValue adds onChange. The first
 * pointer down holds the slider, and others are ignored until letGo runs on its release or on
 * disabling.
 */
#include "engine/ui/Slider.h"

namespace brenvale {

Slider& Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    return setValueSilently(value_);
}

Slider& Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    return setValueSilently(value_);
}

Slider& Slider::setHandle(Ref<UiRect> handle) {
    handle_ = handle;
    return setValueSilently(value_);
}

Slider& Slider::setFill(Ref<UiRect> fill) {
    fill_ = fill;
    return setValueSilently(value_);
}

float Slider::normalizedValue() const {
    return inverseLerp(minimum_, maximum_, value_);
}

Slider& Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    // Compared after rounding and clamping: dragging a whole-number slider from 3 to 3.2 raises
    // nothing.
    if (value_ != before) onChange.invoke(value_);
    return *this;
}

Slider& Slider::setValueSilently(float value) {
    // NaN has no place in the range, so the old value stays.
    if (std::isnan(value)) return *this;
    value_ = clamp(wholeNumbers_ ? std::round(value) : value, minimum_, maximum_);
    const float share = normalizedValue();
    if (fill_) fill_->setAnchorMax(fill_->anchorMax().withX(share));
    if (handle_)
        handle_->setAnchorMin(handle_->anchorMin().withX(share))
            .setAnchorMax(handle_->anchorMax().withX(share));
    return *this;
}

void Slider::onPointerDown(const PointerEvent& pointer) {
    if (holder_ || !isInteractable()) return;
    holder_ = pointer.pointerId;
    const bool onHandle = handle_ && handle_->containsScreenPoint(pointer.position);
    // A handle at 0.5 grabbed at 0.53 gives -0.03, so the drag below leaves it at 0.5; a press
    // elsewhere jumps to the pointer.
    grabOffset_ = onHandle ? normalizedValue() - shareAt(pointer.position) : 0;
    onPress.invoke();
    onDrag(pointer);
}

void Slider::onPointerUp(const PointerEvent& pointer) {
    if (holder_ == pointer.pointerId) letGo();
}

void Slider::onDrag(const PointerEvent& pointer) {
    if (holder_ == pointer.pointerId && isInteractable())
        setValue(lerp(minimum_, maximum_, shareAt(pointer.position) + grabOffset_));
}

const UiRect& Slider::track() const {
    const Ref<UiRect> moving = handle_ ? handle_ : fill_;
    return *(moving ? *moving->node().parent() : node()).getAbove<UiRect>();
}

float Slider::shareAt(Vec2 screenPoint) const {
    const Rect area = track().area();
    return area.width > 0 ? (track().screenToLocal(screenPoint).x - area.x) / area.width : 0;
}

void Slider::letGo() {
    // Emptying the holder first lets onRelease fire once per hold, even if its handler disables
    // the slider.
    if (std::exchange(holder_, std::nullopt)) onRelease.invoke();
}

}  // namespace brenvale
