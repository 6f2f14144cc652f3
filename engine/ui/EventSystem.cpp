/*
 * Keeps one pointer for each finger and one for the mouse, and at the start of each frame moves
 * them to what lies under them and passes on presses, cancels and releases. Canvases are fitted to
 * the screen before that, since the hit tests depend on where their graphics stand. A hit test
 * walks the layers in drawing order and keeps the last match, which is the one on top.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/internal/GraphicWalk.h"
#include "engine/ui/internal/UiPointer.h"

namespace brenvale {
namespace {

constexpr int kMouse = pointerId(MouseButton::Left);

}  // namespace

EventSystem::EventSystem() {
    Input::fingerCount();  // Makes the input system first, so that each snapshot is taken before it is read.
}

// Defined here because destroying the pointers needs the full UiPointer, which the header only
// declares.
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() {
    return world().system<EventSystem>();
}

bool EventSystem::isPointerOverUi(int pointerId) const {
    // Ids below kMouse are raised to it, since the mouse is followed as a single pointer.
    const UiPointer* known = findPointer(std::max(pointerId, kMouse));
    return known != nullptr && known->event().over;
}

Ref<Node> EventSystem::nodeAt(Vec2 screenPoint) const {
    Ref<Node> topmost;
    const GraphicWalk::Visitor test = [&](const Graphic& graphic, const GraphicContext& context) {
        if (graphic.isTouchTarget() && context.blocksPointers && context.window().contains(screenPoint) &&
            graphic.rect().containsScreenPoint(screenPoint)) {
            topmost = graphic.node();
        }
    };
    for (const Ref<Canvas>& layer : layers()) GraphicWalk::run(*layer, test);
    return topmost;
}

std::vector<Ref<Canvas>> EventSystem::layers() const {
    const auto orderOf = [](const Ref<Canvas>& canvas) { return canvas->order(); };
    std::vector<Ref<Canvas>> found;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->isActiveAndEnabled() && canvas->isLayer())
            found.insert(std::ranges::upper_bound(found, canvas->order(), {}, orderOf), canvas);
    }
    return found;
}

void EventSystem::beginFrame() {
    std::erase(canvases_, Ref<Canvas>());
    for (const Ref<Canvas>& canvas : canvases_) canvas->fitScreen();
    // A pointer that went in the last frame was kept until now, so it could still be asked about
    // during that frame.
    std::erase_if(pointers_, [](const auto& pointer) { return pointer->isGone(); });
    followFingers();
    if (Input::hasMouse()) followMouse();
}

UiPointer* EventSystem::findPointer(int id) const {
    const auto found =
        std::ranges::find(pointers_, id, [](const auto& pointer) { return pointer->event().pointerId; });
    return found != pointers_.end() ? found->get() : nullptr;
}

UiPointer& EventSystem::movePointer(int id, ScreenPoint position) {
    UiPointer* pointer = findPointer(id);
    // The list owns pointers through unique_ptr, so the reference returned stays valid when the
    // list grows.
    if (pointer == nullptr) pointer = pointers_.emplace_back(std::make_unique<UiPointer>(id, position)).get();
    pointer->moveTo(position, nodeAt(position.pixels));
    return *pointer;
}

void EventSystem::followFingers() {
    for (const Finger& finger : Input::fingers()) {
        UiPointer& pointer = movePointer(finger.id, {finger.position, finger.viewport});
        // The press comes first, so that a touch that begins and ends within one frame still gets
        // both.
        if (finger.began()) press(pointer);
        if (finger.phase == FingerPhase::Cancelled) pointer.cancel();
        if (finger.ended()) pointer.lift();
    }
}

void EventSystem::followMouse() {
    UiPointer& pointer = movePointer(kMouse, {Input::mousePosition(), Input::mouseViewport()});
    if (Input::mouseWentDown()) press(pointer);
    if (Input::mouseWasCancelled()) pointer.cancel();
    // The mouse goes on pointing with its button up, so it is released where a finger is lifted.
    if (Input::mouseWentUp()) pointer.release();
    pointer.turnWheel(Input::wheel());
}

void EventSystem::press(UiPointer& pointer) {
    // Set before the press is passed on, so that code run by it already sees the new node. A press
    // on nothing empties it.
    lastPressed_ = pointer.event().over;
    pointer.press();
}

}  // namespace brenvale
