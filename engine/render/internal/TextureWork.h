#pragma once

#include <chrono>

namespace brenvale {

/// Adds its own lifetime to the time spent on render textures. Scopes may nest.
class TextureWork {
public:
    TextureWork() {
        if (depth_++ == 0) start_ = Clock::now();
    }
    ~TextureWork() {
        if (--depth_ == 0) total_ += Clock::now() - start_;
    }
    TextureWork(const TextureWork&) = delete;
    TextureWork& operator=(const TextureWork&) = delete;

    static double totalSeconds() { return total_.count(); }

private:
    using Clock = std::chrono::steady_clock;

    static inline int depth_ = 0;
    static inline Clock::time_point start_{};
    static inline std::chrono::duration<double> total_{0};
};

}  // namespace brenvale
