#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brenvale {

/// Calls first frames and steps. Components keep the order of their first frames for as long as they live.
class StepRunner {
public:
    void awaitFirstFrame(Component& component);
    void runFirstFrames();
    void run(Step step);

private:
    using List = std::vector<Ref<Component>>;

    void enlist(Component& component);
    void run(List& list, Component::Hook hook);

    List waiting_;
    std::array<List, kStepCount> early_;
    std::array<List, kStepCount> ordinary_;
};

}  // namespace brenvale
