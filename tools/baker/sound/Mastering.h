#pragma once

#include "tools/baker/sound/Reverb.h"
#include "tools/baker/sound/Statement.h"

namespace brenvale::baker {

/// The last steps, common to scores and recipes, that turn a raw mix into a clip.
struct Mastering {
    /// dBFS.
    double peak = -6;
    Reverb reverb{};
    /// Seconds. A clip that plays once is faded out by then; 0 leaves it its natural length.
    double length = 0;
    /// Seconds; 0 if the clip plays once. What rings past the end is added to the start.
    double loopLength = 0;

    /// Takes in a `peak`, `reverb` or `length` statement; false for any other.
    bool read(const Statement& statement, Dice& dice);

    /// Returns a WAV file.
    std::string finish(Channels channels) const;
};

}  // namespace brenvale::baker
