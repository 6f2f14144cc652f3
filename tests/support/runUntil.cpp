/*
 * Alternates a short sleep with one world frame until a condition holds or a real-time deadline
 * passes.
 */
#include "tests/support/runUntil.h"

#include <chrono>
#include <thread>

#include "engine/scene/World.h"

namespace brenvale {

bool runUntil(const std::function<bool()>& condition, double frameSeconds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    // The condition comes first, so one that already holds advances no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        world().advance(frameSeconds);
    }
    return true;
}

}  // namespace brenvale
