#pragma once

#include <memory>
#include <vector>

#include "engine/input/ScreenPoint.h"
#include "engine/scene/System.h"
#include "engine/ui/PointerHandlers.h"

namespace brenvale {

class Canvas;
class UiPointer;

/// Turns each frame's fingers and left mouse button into the events of PointerHandlers.h, before any
/// component steps. Pointers are independent of each other. Every canvas makes sure that it exists.
class EventSystem final : public System {
public:
    /// In canvas units.
    static constexpr float kDragThreshold = 24;

    EventSystem();
    ~EventSystem() override;

    /// The current world's.
    static EventSystem& current();

    /// Whether a touch target was under the finger, or the mouse for an id below 0, as this frame began.
    bool isPointerOverUi(int pointerId) const;
    /// The node of the topmost touch target at a screen point.
    Ref<Node> nodeAt(Vec2 screenPoint) const;
    /// The node of the graphic on which a pointer last went down; empty if that was on none.
    Ref<Node> lastPressed() const { return lastPressed_; }
    /// The enabled canvases that are drawn by themselves, from the bottom up.
    std::vector<Ref<Canvas>> layers() const;

    /// Calls the enabled handlers on one node.
    ///
    ///     EventSystem::send(button, &PressHandler::onPointerDown, PointerEvent{});
    template <class Handler>
    static void send(Ref<Node> node, void (Handler::*method)(const PointerEvent&),
                     const PointerEvent& pointer) {
        for (int i = 0; node && i < node->componentCount(); ++i) {
            Component& component = node->componentAt(i);
            if (auto* handler = asHandler<Handler>(component))
                guarded(&component, [&] { (handler->*method)(pointer); });
        }
    }

    /// The node itself, or the nearest above it, that has an enabled handler of that kind.
    template <class Handler>
    static Ref<Node> nearestHandler(Ref<Node> node) {
        for (; node; node = node->parent()) {
            for (int i = 0; i < node->componentCount(); ++i) {
                if (asHandler<Handler>(node->componentAt(i)) != nullptr) return node;
            }
        }
        return {};
    }

    void beginFrame() override;

private:
    friend class Canvas;

    template <class Handler>
    static Handler* asHandler(Component& component) {
        return component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    }

    UiPointer* findPointer(int id) const;
    UiPointer& movePointer(int id, ScreenPoint position);
    void followFingers();
    void followMouse();
    void press(UiPointer& pointer);

    std::vector<Ref<Canvas>> canvases_;  // All of them, the last enabled last.
    std::vector<std::unique_ptr<UiPointer>> pointers_;
    Ref<Node> lastPressed_;
};

}  // namespace brenvale
