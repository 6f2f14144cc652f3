/*
 * Synthesises a sine as 16-bit samples and wraps it in a clip named after its parameters.
 */
#include "tests/support/testTone.h"

#include <cmath>
#include <numbers>
#include <string>

namespace brenvale {

AudioClip testTone(float seconds, float hertz, float amplitude) {
    constexpr double kRate = AudioClip::kBakedSampleRate;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * kRate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The phase comes from the index rather than a running sum, so rounding does not build up
        // over a long tone.
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate;
        // An amplitude of 0.5 peaks at 16383; one above 1 would not fit the sample type.
        samples[i] = static_cast<std::int16_t>(std::sin(phase) * amplitude * INT16_MAX);
    }
    const std::string name =
        "tone " + std::to_string(seconds) + ' ' + std::to_string(hertz) + ' ' + std::to_string(amplitude);
    return AudioClip::fromSamples(name, std::move(samples), 1, AudioClip::kBakedSampleRate);
}

}  // namespace brenvale
