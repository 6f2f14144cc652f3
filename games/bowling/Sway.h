#pragma once

#include <cmath>

#include "engine/scene/Node.h"

namespace brenvale::bowling {

/// Keeps a piece of scenery alive: rocks it about its z axis and makes it breathe.
class Sway : public Component {
public:
    struct Motion {
        /// How far it rocks each way; more rocks it further.
        float degrees = 0;
        /// The share by which each axis grows and shrinks.
        Vec3 swell{};
        /// Seconds of one sway; more makes it slower.
        float period = 1;
    };

    explicit Sway(Motion motion) : motion_(motion) {}

    void onCreate() override {
        rotation_ = node().localRotation();
        scale_ = node().localScale();
    }

    void onFrame() override {
        phase_ = repeat(phase_ + Time::delta() / motion_.period, 1);
        const float wave = std::sin(2 * kPi * phase_);
        node().setLocalRotation(rotation_ * Quat::fromEuler(0, 0, motion_.degrees * wave));
        node().setLocalScale(scale(scale_, Vec3::one() + motion_.swell * wave));
    }

private:
    Motion motion_;
    Quat rotation_;
    Vec3 scale_;
    float phase_ = 0;
};

}  // namespace brenvale::bowling
