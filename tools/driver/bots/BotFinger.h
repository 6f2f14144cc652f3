#pragma once

#include "engine/input/InputQueue.h"
#include "engine/math/Random.h"

namespace brenvale {

/// One finger with a person's limits: it takes time to get anywhere, and lands a little off. Positions
/// are pixels of the bots' own screen (see `BotScreen`).
class BotFinger {
public:
    /// Screen heights a second.
    static constexpr float kTopSpeed = 2.5F;
    /// The largest aim error, as a share of the screen's width.
    static constexpr float kAimError = 0.018F;

    BotFinger(InputQueue::FingerKey key, Vec2 position, std::uint64_t seed);

    /// Sets off towards `target`, on the glass or above it. `speed` is in screen heights a second.
    void moveTo(Vec2 target, float speed = kTopSpeed);
    /// Lands where the finger is now. Does nothing when it is down already.
    void press();
    void lift();

    bool isDown() const { return down_; }
    bool hasArrived() const { return position_ == target_; }
    /// As close as its aim allows: the test for a target that keeps moving.
    bool isNear(Vec2 point) const;
    /// Where its owner believes it to be.
    Vec2 position() const { return position_; }

    void advance(float seconds);

private:
    Vec2 drawError();
    Vec2 onGlass() const;

    InputQueue::FingerKey key_;
    RandomStream random_;
    Vec2 position_;
    Vec2 target_;
    Vec2 error_;
    Vec2 nextError_;
    float speed_ = kTopSpeed;
    bool down_ = false;
};

}  // namespace brenvale
