#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

/// Gain regained per frame: from half to full in about 0.15 s, too slow to distort a bass note.
constexpr float kRelease = 1.0001f;

}  // namespace

Limiter::Limiter() {
    allowedGains_.fill(1);
    followedGains_.fill(1);
}

// A frame leaves when the window holds it and its successors. Every gain averaged by then was taken with that
// frame in view, so the average is low enough for it.
StereoFrame Limiter::process(StereoFrame in) {
    const float peak = std::max({std::abs(in.left), std::abs(in.right), kCeiling});
    const float gain = smooth(follow(kCeiling / peak));
    frames_[cursor_] = in;
    cursor_ = (cursor_ + 1) % kWindow;
    return frames_[cursor_] * gain;
}

/// Drops at once to the lowest gain that the window needs, and recovers slowly.
float Limiter::follow(float allowedGain) {
    allowedGains_[cursor_] = allowedGain;
    if (allowedGain < 1 || followed_ < 1) {
        followed_ = std::min(followed_ * kRelease, std::ranges::min(allowedGains_));
    }
    return followed_;
}

float Limiter::smooth(float gain) {
    followedSum_ += static_cast<double>(gain) - static_cast<double>(followedGains_[cursor_]);
    followedGains_[cursor_] = gain;
    return static_cast<float>(followedSum_ / kWindow);
}

}  // namespace brenvale
