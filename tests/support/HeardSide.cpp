/*
 * Picks one channel out of interleaved 16-bit stereo and measures its peak, root mean square and
 * frequency, all of which are 0 for an empty stretch.
 */
#include "tests/support/HeardSide.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/StereoFrame.h"

namespace brenvale {

HeardSide::HeardSide(std::span<const std::int16_t> stereo, Side side) {
    // The enum's value is the index of the side's first sample, so with two channels the right
    // side reads 1, 3, 5.
    for (std::size_t i = side; i < stereo.size(); i += Mixer::kChannels) {
        values.push_back(static_cast<float>(stereo[i]) / kFullScale);
    }
}

float HeardSide::peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

float HeardSide::rms() const {
    double sum = 0;
    for (const float value : values) sum += static_cast<double>(value) * value;
    return values.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(values.size())));
}

double HeardSide::hertz() const {
    double cycles = 0;
    // A step from below zero to zero or above counts as one wave, so 220 of them in half a second
    // give 440.
    for (std::size_t i = 1; i < values.size(); ++i) cycles += values[i - 1] < 0 && values[i] >= 0 ? 1 : 0;
    return values.empty() ? 0 : cycles * Mixer::kSampleRate / static_cast<double>(values.size());
}

}  // namespace brenvale
