#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brenvale {

/// One side of a stretch of recorded stereo, in shares of full scale.
struct HeardSide {
    enum Side { kLeft, kRight };

    HeardSide(std::span<const std::int16_t> stereo, Side side);

    float peak() const;
    float rms() const;
    /// By the waves that rise through zero, at the mixer's rate.
    double hertz() const;

    std::vector<float> values;
};

}  // namespace brenvale
