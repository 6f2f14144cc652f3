#pragma once

#include "tools/baker/sound/Signal.h"

namespace brenvale::baker {

struct Reverb {
    /// The level of the echoes against the dry sound, 0 to 1.
    double amount = 0;
    /// Seconds for them to fall by 60 dB.
    double time = 0.8;

    /// Lengthens the signal by the tail. Each channel gets slightly different echoes, which widens a pair.
    void apply(Signal& signal, std::size_t channel) const;
};

}  // namespace brenvale::baker
