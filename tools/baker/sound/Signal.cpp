#include "tools/baker/sound/Signal.h"

#include <algorithm>
#include <numbers>

namespace brenvale::baker {
namespace {

/// Rises from 0 to 1 with no corner at either end.
float ease(std::size_t step, std::size_t steps) {
    return static_cast<float>(
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps)));
}

}  // namespace

float peakOf(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Signal& signal, double factor) {
    for (float& sample : signal) sample *= static_cast<float>(factor);
}

void mixInto(Signal& mix, const Signal& part, std::size_t start) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t frame = 0; frame < part.size(); ++frame) mix[start + frame] += part[frame];
}

void fadeIn(Signal& signal, std::size_t frames) {
    frames = std::min(frames, signal.size());
    for (std::size_t step = 0; step < frames; ++step) signal[step] *= ease(step, frames);
}

void fadeOut(Signal& signal, std::size_t frames) {
    frames = std::min(frames, signal.size());
    for (std::size_t step = 0; step < frames; ++step) signal[signal.size() - 1 - step] *= ease(step, frames);
}

}  // namespace brenvale::baker
