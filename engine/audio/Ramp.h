#pragma once

namespace brenvale {

/// A gain that takes a moment to reach each new value, because a sudden change is heard as a click.
class Ramp {
public:
    /// About 6 ms.
    static constexpr int kFrames = 256;

    explicit Ramp(float value) : value_(value), target_(value) {}

    void moveTo(float target) {
        if (target == target_) return;
        target_ = target;
        step_ = (target - value_) / kFrames;
        framesLeft_ = kFrames;
    }

    /// The gain for the next frame.
    float next() {
        if (framesLeft_ > 0) value_ = --framesLeft_ == 0 ? target_ : value_ + step_;
        return value_;
    }

    bool restsAtZero() const { return value_ == 0 && target_ == 0; }

private:
    float value_;
    float target_;
    float step_ = 0;
    int framesLeft_ = 0;
};

}  // namespace brenvale
