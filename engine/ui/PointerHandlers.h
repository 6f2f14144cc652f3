#pragma once

#include "engine/ui/PointerEvent.h"

namespace brenvale {

// A component takes pointer events by deriving from these as well. An event starts at the topmost graphic
// under the pointer and climbs to the nearest node with an enabled handler of its kind; every such handler
// on that node gets it. A release sends up, click, end of drag and then exit.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent& /*pointer*/) {}
    /// Goes to the node that got the down, wherever the pointer is. It comes early, with no click, when
    /// another node takes the pointer for a drag.
    virtual void onPointerUp(const PointerEvent& /*pointer*/) {}
    /// The pointer went up over the node that got the down, and was not dragged.
    virtual void onPointerClick(const PointerEvent& /*pointer*/) {}
};

/// Unlike the others, these go to every handler from the graphic up to the root.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void onPointerEnter(const PointerEvent& /*pointer*/) {}
    /// For a cancelled press this comes before the up, so that the press does not count.
    virtual void onPointerExit(const PointerEvent& /*pointer*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// The pointer went down; a drag may follow.
    virtual void onDragPossible(const PointerEvent& /*pointer*/) {}
    /// It has moved EventSystem::kDragThreshold from there.
    virtual void onBeginDrag(const PointerEvent& /*pointer*/) {}
    /// In each frame in which it moves, that of the beginning included.
    virtual void onDrag(const PointerEvent& /*pointer*/) {}
    virtual void onEndDrag(const PointerEvent& /*pointer*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void onWheel(const PointerEvent& pointer) = 0;
};

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    /// The control is worked by code rather than by a pointer.
    virtual void onSubmit(const PointerEvent& pointer) = 0;
};

}  // namespace brenvale
