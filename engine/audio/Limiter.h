#pragma once

#include <array>
#include <cstddef>

#include "engine/audio/StereoFrame.h"

namespace brenvale {

/// Keeps a signal under the ceiling by turning it down just ahead of each peak, which costs 1.5 ms of delay.
/// A signal that stays under the ceiling passes unchanged.
class Limiter {
public:
    /// -1.5 dBFS, which leaves room for peaks between samples.
    static constexpr float kCeiling = 0.84f;

    Limiter();

    StereoFrame process(StereoFrame in);

private:
    static constexpr std::size_t kWindow = 64;

    float follow(float allowedGain);
    float smooth(float gain);

    std::array<StereoFrame, kWindow> frames_{};
    std::array<float, kWindow> allowedGains_{};
    std::array<float, kWindow> followedGains_{};
    double followedSum_ = kWindow;
    float followed_ = 1;
    std::size_t cursor_ = 0;
};

}  // namespace brenvale
