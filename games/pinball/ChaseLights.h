#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace brenvale::pinball {

/// Runs a light along a row of bulbs: every third one is on.
class ChaseLights : public Component {
public:
    /// The bulbs, lit one after another.
    std::vector<Ref<Node>> bulbs;

    void onFrame() override {
        phase_ = repeat(phase_ + kBulbsPerSecond * Time::delta(), kSpacing);
        for (int place = 0; const Ref<Node> bulb : bulbs)
            bulb->setActive(place++ % kSpacing == floorToInt(phase_));
    }

private:
    static constexpr int kSpacing = 3;
    static constexpr float kBulbsPerSecond = 4;

    float phase_ = 0;
};

}  // namespace brenvale::pinball
