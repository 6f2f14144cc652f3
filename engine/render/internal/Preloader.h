#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/scene/System.h"

namespace brenvale {

class Device;

/// The chores that come after a drawn frame: one piece of preloading, and the dropping of unused pages.
class Preloader final : public System {
public:
    using Job = std::function<void(Device&)>;

    Preloader();
    static Preloader& current();

    void add(Job job) { jobs_.push_back({std::move(job), false}); }
    /// Pictures are loaded for what is about to show, so those still waiting are forgotten by an unload:
    /// left to run after the player has moved on, they would fill the page cache with a screen that is gone.
    void addPicture(Job job) { jobs_.push_back({std::move(job), true}); }
    /// `frameStart` is the page cache's time before the frame was drawn.
    void afterFrame(Device& device, std::uint64_t frameStart);

private:
    struct Waiting {
        Job job;
        bool isPicture = false;
    };

    std::deque<Waiting> jobs_;
    bool unloadAsked_ = false;
};

}  // namespace brenvale
