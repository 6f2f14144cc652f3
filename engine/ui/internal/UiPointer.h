#pragma once

#include <memory>
#include <vector>

#include "engine/input/ScreenPoint.h"
#include "engine/ui/PointerEvent.h"

namespace brenvale {

/// One finger from landing to lifting, or the mouse: what it is over, presses and drags.
class UiPointer {
public:
    UiPointer(int id, ScreenPoint position);

    const PointerEvent& event() const { return *event_; }
    /// A lifted finger, kept until the next frame to answer questions about it.
    bool isGone() const { return gone_; }

    /// Call first in each frame. `over` is the topmost graphic's node at that position.
    void moveTo(ScreenPoint position, Ref<Node> over);
    void press();
    /// Does nothing unless it is pressed.
    void release();
    void turnWheel(Vec2 notches);
    /// The release that follows will click nothing.
    void cancel();
    /// A finger's end.
    void lift();

private:
    void hover(Ref<Node> over);
    void drag();
    void beginDrag();

    std::shared_ptr<PointerEvent> event_;
    std::vector<Ref<Node>> hovered_;  // From the graphic up to the root.
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    bool mayClick_ = false;
    bool gone_ = false;
};

}  // namespace brenvale
