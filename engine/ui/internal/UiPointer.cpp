/*
 * Turns the successive positions of one pointer into enter, exit, press, click, drag and wheel
 * events for the handlers on interface nodes. moveTo refreshes the shared event, and press,
 * release and turnWheel act on the node it recorded. A press picks one node to press and one to
 * drag; once the pointer has gone far enough a drag begins, which rules out a click.
 */
#include "engine/ui/internal/UiPointer.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"

namespace brenvale {
namespace {

bool holds(const std::vector<Ref<Node>>& nodes, Ref<Node> node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

/// A pointer that lands on such a list means to catch it, not to press whatever happens to be passing.
Ref<Node> rushingListAbove(Ref<Node> node) {
    const Ref<ScrollView> list = node ? node->getAbove<ScrollView>() : Ref<ScrollView>();
    return list && list->isRushing() ? Ref<Node>(list->node()) : Ref<Node>();
}

}  // namespace

UiPointer::UiPointer(int id, ScreenPoint position) : event_(std::make_shared<PointerEvent>()) {
    event_->pointerId = id;
    event_->position = position.pixels;
    event_->viewport = position.viewport;
}

void UiPointer::moveTo(ScreenPoint position, Ref<Node> over) {
    event_->delta = position.pixels - event_->position;
    event_->position = position.pixels;
    event_->viewport = position.viewport;
    event_->over = over;
    hover(over);
    drag();
}

void UiPointer::hover(Ref<Node> over) {
    std::vector<Ref<Node>> chain;
    for (; over; over = over->parent()) chain.push_back(over);
    // A node in both chains gets neither event, so moving between two children of a panel does not
    // make the panel exit and enter.
    const std::vector<Ref<Node>> before = std::exchange(hovered_, chain);
    for (const Ref<Node>& node : before) {
        if (!holds(chain, node)) EventSystem::send(node, &HoverHandler::onPointerExit, *event_);
    }
    for (const Ref<Node>& node : chain) {
        if (!holds(before, node)) EventSystem::send(node, &HoverHandler::onPointerEnter, *event_);
    }
}

void UiPointer::press() {
    event_->pressPosition = event_->position;
    mayClick_ = true;
    pressed_ = EventSystem::nearestHandler<PressHandler>(event_->over);
    dragged_ = EventSystem::nearestHandler<DragHandler>(event_->over);
    // With no pressed node, catching a rushing list cannot click a button in it.
    if (const Ref<Node> list = rushingListAbove(event_->over)) {
        pressed_ = {};
        dragged_ = list;
    }
    EventSystem::send(pressed_, &PressHandler::onPointerDown, *event_);
    EventSystem::send(dragged_, &DragHandler::onDragPossible, *event_);
}

void UiPointer::drag() {
    if (!dragged_ || event_->delta == Vec2::zero()) return;
    // The threshold is in canvas units and positions are in pixels, hence the factor: at 2 pixels
    // per unit, 10 units would be 20 pixels.
    const float threshold = EventSystem::kDragThreshold * Canvas::pixelsPerUnit();
    if (!event_->dragging && distance(event_->position, event_->pressPosition) >= threshold) beginDrag();
    if (event_->dragging) EventSystem::send(dragged_, &DragHandler::onDrag, *event_);
}

void UiPointer::beginDrag() {
    event_->dragging = true;
    mayClick_ = false;
    EventSystem::send(dragged_, &DragHandler::onBeginDrag, *event_);
    // A press on a button inside a list ends here, while a node that handles both keeps its press
    // until the release.
    if (pressed_ != dragged_)
        EventSystem::send(std::exchange(pressed_, {}), &PressHandler::onPointerUp, *event_);
}

void UiPointer::release() {
    const Ref<Node> pressed = std::exchange(pressed_, {});
    const Ref<Node> dragged = std::exchange(dragged_, {});
    // The pointer must still be over the node it pressed. This is decided before onPointerUp is
    // sent, whose handler may change the scene.
    const bool clicks =
        mayClick_ && pressed && EventSystem::nearestHandler<PressHandler>(event_->over) == pressed;
    EventSystem::send(pressed, &PressHandler::onPointerUp, *event_);
    if (clicks) EventSystem::send(pressed, &PressHandler::onPointerClick, *event_);
    if (event_->dragging) EventSystem::send(dragged, &DragHandler::onEndDrag, *event_);
    // Cleared after onEndDrag, so that the handler still sees dragging set.
    event_->dragging = false;
}

void UiPointer::turnWheel(Vec2 notches) {
    // Stored even when zero, so that earlier notches do not linger in the event.
    event_->wheel = notches;
    if (notches == Vec2::zero()) return;
    EventSystem::send(EventSystem::nearestHandler<WheelHandler>(event_->over), &WheelHandler::onWheel,
                      *event_);
}

void UiPointer::cancel() {
    mayClick_ = false;
    hover({});
}

void UiPointer::lift() {
    release();
    hover({});
    gone_ = true;
}

}  // namespace brenvale
