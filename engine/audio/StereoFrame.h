#pragma once

namespace brenvale {

/// The 16-bit sample that stands for 1.
inline constexpr float kFullScale = 32768;

struct StereoFrame {
    float left = 0;
    float right = 0;

    StereoFrame operator*(float gain) const { return {left * gain, right * gain}; }
    StereoFrame& operator+=(StereoFrame other) {
        left += other.left;
        right += other.right;
        return *this;
    }
};

}  // namespace brenvale
