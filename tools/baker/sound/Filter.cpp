/*
 * Filters a signal in place, one sample at a time, with two integrator states carried from sample
 * to sample. Each step works out the low, band and high outputs together, and the pass picks one.
 */
#include "tools/baker/sound/Filter.h"

#include <algorithm>
#include <numbers>

namespace brenvale::baker {

/// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
void Filter::apply(Signal& signal, std::size_t period) const {
    const double damping = 1 / resonance;
    double bandState = 0, lowState = 0;
    for (std::size_t frame = 0; frame < signal.size(); ++frame) {
        const double hertz = cutoff.at(static_cast<double>(frame % period) / static_cast<double>(period));
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 0.48 of it.
        const double gain = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.48));
        const double high =
            (signal[frame] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        signal[frame] = static_cast<float>(pass == Pass::low ? low : pass == Pass::band ? band : high);
    }
}

void Filter::applyToLoop(Signal& signal) const {
    // The first round starts from silence and only settles the filter's state; the second carries
    // on from it, so its start follows from the loop's end. The period is one round, which
    // restarts the sweep at the join.
    Signal twice = signal;
    twice.insert(twice.end(), signal.begin(), signal.end());
    apply(twice, signal.size());
    signal.assign(twice.end() - std::ssize(signal), twice.end());
}

}  // namespace brenvale::baker
