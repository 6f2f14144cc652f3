#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace brenvale {
namespace {

/// The share of its speed that a coasting list keeps after one second.
constexpr float kSpeedKept = 0.12f;
constexpr float kRestSpeed = 10;
constexpr float kRushSpeed = 300;
constexpr float kRestDistance = 0.25f;
/// The fling's speed is the finger's, averaged over about this long.
constexpr float kFlingSeconds = 0.05f;
constexpr float kSpringSeconds = 0.1f;
/// How far the content follows a finger that has just pulled it past an end.
constexpr float kStretchiness = 0.5f;
constexpr float kWheelNotch = 220;
constexpr float kWheelSeconds = 0.06f;

/// The share of a gap that closes in `seconds`, at a pace that closes most of it in `span`.
float approach(float seconds, float span) {
    return 1 - std::exp(-seconds / span);
}

/// Yields less and less, and never as far as `limit`.
float stretched(float pull, float limit) {
    const float yield = pull * kStretchiness;
    return limit > 0 ? yield * limit / (std::abs(yield) + limit) : 0;
}

}  // namespace

ScrollView& ScrollView::setContent(Ref<UiRect> content) {
    content_ = content;
    return *this;
}

ScrollView& ScrollView::setThumb(Ref<UiRect> thumb) {
    thumb_ = thumb;
    return *this;
}

float ScrollView::normalizedPosition() const {
    return content_ && range() > 0 ? 1 - offset() / range() : 1;
}

ScrollView& ScrollView::setNormalizedPosition(float position) {
    stop();
    if (content_) setOffset((1 - clamp01(position)) * range());
    return *this;
}

bool ScrollView::isRushing() const {
    return std::abs(velocity_) > kRushSpeed;
}

void ScrollView::onDragPossible(const PointerEvent& /*pointer*/) {
    if (!drag_) stop();
}

void ScrollView::onBeginDrag(const PointerEvent& pointer) {
    if (drag_ || !content_ || !isActiveAndEnabled()) return;
    stop();
    drag_ = Drag{pointer.share(), pointer.dragging, window().screenToLocal(pointer.position).y, offset(),
                 offset()};
}

void ScrollView::onDrag(const PointerEvent& pointer) {
    if (!isDraggedBy(pointer) || !content_) return;
    const float wanted = drag_->startOffset + window().screenToLocal(pointer.position).y - drag_->startY;
    // A list caught while it was still stretched must not jump, so only further pull is resisted.
    const float allowed =
        clamp(wanted, std::min(0.0f, drag_->startOffset), std::max(range(), drag_->startOffset));
    setOffset(allowed + stretched(wanted - allowed, window().size().y));
}

void ScrollView::onEndDrag(const PointerEvent& pointer) {
    if (isDraggedBy(pointer)) drag_.reset();
}

void ScrollView::onWheel(const PointerEvent& pointer) {
    if (drag_ || !content_) return;
    velocity_ = 0;
    wheelDistance_ = clamp(wheelDistance_ - pointer.wheel.y * kWheelNotch, -offset(), range() - offset());
}

void ScrollView::onAttach() {
    node().add<Graphic>();
}

void ScrollView::onLateFrame() {
    // The control that passed the drag on may have been hidden before it could pass on the end.
    if (drag_ && drag_->followsPointer && !drag_->pointer->dragging) drag_.reset();
    const float seconds = Time::realDelta();
    if (!content_ || seconds <= 0) return;
    if (drag_) {
        measureDrag(seconds);
    } else if (wheelDistance_ != 0) {
        followWheel(seconds);
    } else if (std::abs(overshoot()) > kRestDistance) {
        springBack(seconds);
    } else {
        coast(seconds);
    }
    placeThumb();
}

void ScrollView::onDisable() {
    drag_.reset();
    stop();
}

const UiRect& ScrollView::window() const {
    return *content_->node().parent()->getAbove<UiRect>();
}

float ScrollView::offset() const {
    return content_->node().localPosition().y + content_->area().yMax() - window().area().yMax();
}

void ScrollView::setOffset(float value) {
    content_->setAnchoredPosition(content_->anchoredPosition() + Vec2{0, value - offset()});
}

float ScrollView::range() const {
    return std::max(0.0f, content_->size().y - window().size().y);
}

float ScrollView::overshoot() const {
    return offset() - clamp(offset(), 0, range());
}

bool ScrollView::isDraggedBy(const PointerEvent& pointer) const {
    return drag_ && drag_->pointer->pointerId == pointer.pointerId;
}

void ScrollView::measureDrag(float seconds) {
    const float moved = offset() - std::exchange(drag_->lastOffset, offset());
    velocity_ = lerp(velocity_, moved / seconds, approach(seconds, kFlingSeconds));
}

void ScrollView::followWheel(float seconds) {
    const bool arrives = std::abs(wheelDistance_) < kRestDistance;
    const float step = wheelDistance_ * (arrives ? 1 : approach(seconds, kWheelSeconds));
    wheelDistance_ -= step;
    setOffset(offset() + step);
}

void ScrollView::coast(float seconds) {
    velocity_ *= std::pow(kSpeedKept, seconds);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    if (velocity_ != 0) setOffset(offset() + velocity_ * seconds);
}

void ScrollView::springBack(float seconds) {
    const float end = offset() - overshoot();
    const float left = smoothDamp(overshoot(), 0, velocity_, kSpringSeconds, seconds);
    const bool arrives = std::abs(left) <= kRestDistance;
    if (arrives) velocity_ = 0;
    setOffset(arrives ? end : end + left);
}

void ScrollView::placeThumb() {
    if (!thumb_) return;
    const float whole = std::max({content_->size().y, window().size().y, 1.0f});
    const float top = 1 - offset() / whole;
    thumb_->setAnchorMin(thumb_->anchorMin().withY(clamp01(top - window().size().y / whole)));
    thumb_->setAnchorMax(thumb_->anchorMax().withY(clamp01(top)));
}

void ScrollView::stop() {
    velocity_ = 0;
    wheelDistance_ = 0;
}

}  // namespace brenvale
