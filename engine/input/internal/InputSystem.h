#pragma once

#include <cstdint>
#include <string>

#include "engine/input/internal/PressTracker.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace brenvale {

/// The state behind `Input` and `InputQueue`.
class InputSystem final : public System {
public:
    /// Input that adds up over a frame instead of being held.
    struct Accumulated {
        Vec2 wheel;
        std::string text;
    };

    /// The world's, with this frame's snapshot taken: a system that runs earlier may be the first to ask.
    static InputSystem& current();

    PressTracker& presses() { return presses_; }
    const Snapshot& snapshot() const;

    Accumulated& nextFrame() { return nextFrame_; }
    const Accumulated& thisFrame() const { return thisFrame_; }

    void beginFrame() override;
    void beginPhysicsStep() override { presses_.takeStepSnapshot(); }

    bool textEntry = false;

private:
    PressTracker presses_;
    Accumulated nextFrame_;
    Accumulated thisFrame_;
    std::uint64_t snapshotFrame_ = Time::frame();
};

}  // namespace brenvale
