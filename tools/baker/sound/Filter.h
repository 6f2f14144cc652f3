#pragma once

#include "tools/baker/sound/Signal.h"
#include "tools/baker/sound/Statement.h"

namespace brenvale::baker {

enum class Pass { low, band, high };

struct Filter {
    Pass pass;
    /// Hertz.
    Sweep cutoff;
    /// 0.7 is flat; more rings.
    double resonance = 0.707;

    /// The cutoff makes its sweep in `period` frames, and then starts again.
    void apply(Signal& signal, std::size_t period) const;
    /// Filters a signal that repeats for ever, so that its end still leads into its start.
    void applyToLoop(Signal& signal) const;
};

}  // namespace brenvale::baker
