#include "engine/render/internal/Preloader.h"

#include "engine/render/internal/Device.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace brenvale {

Preloader::Preloader() {
    // Only the next frame can tell which pages are still wanted.
    Application::addUnloader([this] {
        unloadAsked_ = true;
        std::erase_if(jobs_, [](const Waiting& waiting) { return waiting.isPicture; });
    });
}

Preloader& Preloader::current() {
    return world().system<Preloader>();
}

void Preloader::afterFrame(Device& device, std::uint64_t frameStart) {
    if (std::exchange(unloadAsked_, false)) {
        device.pages().dropUnusedSince(frameStart);
        Application::collectMemory();
    }
    if (jobs_.empty()) return;
    const Job job = std::move(jobs_.front().job);
    jobs_.pop_front();
    job(device);
    Device::takeDrawCalls();  // A rehearsal is no part of the next frame.
}

}  // namespace brenvale
