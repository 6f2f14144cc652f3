#include "engine/scene/StepRunner.h"

namespace brenvale {

void StepRunner::awaitFirstFrame(Component& component) {
    waiting_.emplace_back(component);
}

void StepRunner::runFirstFrames() {
    // By index, because a first frame may enable more components, which then join this same pass.
    for (std::size_t i = 0; i < waiting_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = waiting_[i].get();
        if (component == nullptr || !component->running_ || component->hadFirstFrame_) continue;
        component->hadFirstFrame_ = true;
        enlist(*component);
        component->call(&Component::onFirstFrame);
    }
    waiting_.clear();
}

void StepRunner::run(Step step) {
    constexpr std::array<Component::Hook, kStepCount> kHooks{&Component::onPhysicsStep, &Component::onFrame,
                                                             &Component::onLateFrame};
    const auto index = static_cast<std::size_t>(step);
    run(early_[index], kHooks[index]);
    run(ordinary_[index], kHooks[index]);
}

void StepRunner::enlist(Component& component) {
    auto& lists = component.runsEarly() ? early_ : ordinary_;
    for (std::size_t step = 0; step < lists.size(); ++step) {
        if (component.takesStep_[step]) lists[step].emplace_back(component);
    }
}

void StepRunner::run(List& list, Component::Hook hook) {
    // Lists grow only here and components die only at the frame's end, so a step cannot upset the walk.
    runFirstFrames();
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& component : list) {
        if (component->running_) component->call(hook);
    }
}

}  // namespace brenvale
