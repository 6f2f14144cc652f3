#pragma once

#include <numbers>

#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace brenvale::diamond_heist {

/// A glint that flashes up and fades on the stone now and then, turning as it goes. It keeps its own
/// clock and changes nothing of the rules.
class SparkleLook : public Component {
public:
    /// Seconds from one glint to the next; `offset` staggers neighbours.
    float period = 1.7F;
    float offset = 0;
    /// The glint's largest scale.
    float size = 1;

    void onFrame() override {
        clock_ += Time::realDelta();
        const float phase = repeat(clock_ + offset, period) / kFlashSeconds;
        const float shown = phase < 1 ? std::sin(phase * std::numbers::pi_v<float>) : 0;
        node().scaled(std::max(shown * size, kHidden)).setLocalEuler({0, 0, phase * kTurnDegrees});
    }

private:
    static constexpr float kFlashSeconds = 0.45F;
    static constexpr float kTurnDegrees = 90;
    /// A scale of zero would make the node's pose singular.
    static constexpr float kHidden = 0.001F;

    float clock_ = 0;
};

}  // namespace brenvale::diamond_heist
