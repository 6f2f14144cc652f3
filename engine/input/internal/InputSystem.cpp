/*
 * Takes the frame's snapshot once, at the frame's start or at the first request, whichever comes
 * first.
 */
#include "engine/input/internal/InputSystem.h"

#include <utility>

#include "engine/scene/World.h"

namespace brenvale {

InputSystem& InputSystem::current() {
    auto& input = world().system<InputSystem>();
    input.beginFrame();
    return input;
}

const Snapshot& InputSystem::snapshot() const {
    return Time::inPhysicsStep() ? presses_.stepSnapshot() : presses_.frameSnapshot();
}

void InputSystem::beginFrame() {
    if (snapshotFrame_ == Time::frame()) return;
    snapshotFrame_ = Time::frame();
    presses_.takeFrameSnapshot();
    // What was summed since the last snapshot becomes readable for one frame, and the next sum
    // starts empty.
    thisFrame_ = std::exchange(nextFrame_, {});
}

}  // namespace brenvale
