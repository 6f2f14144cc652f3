#pragma once

#include <memory>

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// One finger, or the mouse, as the interface sees it. Positions are screen pixels from the lower left.
struct PointerEvent : std::enable_shared_from_this<PointerEvent> {
    /// A finger's id, or -1 for the mouse.
    int pointerId = -1;
    Vec2 position;
    /// The same as a viewport point of the screen, which is what a rule should measure by: unlike pixels it
    /// is the same at every resolution of one aspect ratio. See `Canvas::viewportToLocal`.
    Vec2 viewport;
    /// Since the previous frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel in this frame.
    Vec2 wheel;
    bool dragging = false;
    /// The node of the topmost graphic under the pointer.
    Ref<Node> over;

    /// The record itself, to keep: it goes on following the pointer. One made by hand is copied.
    std::shared_ptr<const PointerEvent> share() const {
        const std::shared_ptr<const PointerEvent> live = weak_from_this().lock();
        return live ? live : std::make_shared<const PointerEvent>(*this);
    }
};

}  // namespace brenvale
