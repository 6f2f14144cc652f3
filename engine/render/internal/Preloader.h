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

    void add(Job job) { jobs_.push_back(std::move(job)); }
    /// `frameStart` is the page cache's time before the frame was drawn.
    void afterFrame(Device& device, std::uint64_t frameStart);

private:
    std::deque<Job> jobs_;
    bool unloadAsked_ = false;
};

}  // namespace brenvale
