#pragma once

#include "tools/baker/sound/Orchestra.h"
#include "tools/baker/sound/Statement.h"

namespace brenvale::baker {

/// One sounding of a layer.
struct Take {
    const Statement& layer;
    Dice& dice;
    /// Seconds.
    double duration;
    /// Multiplies every frequency.
    double pitchRatio;
    /// The take lasts a whole loop, so its end must lead into its start.
    bool seamless;

    /// Reads a sweep in hertz, shifted by the pitch ratio; empty if the key is absent.
    Sweep frequency(const std::string& key) const;
    /// A slow sine wave from -1 to 1 at the rate in hertz that `key` gives, or `fallback`.
    Signal wobble(const std::string& key, double fallback, std::size_t frames) const;
};

/// The raw sound of the four kinds of layer, before filters and envelope.
Signal playTone(const Take& take);
Signal playNoise(const Take& take);
Signal playNotes(const Take& take, Orchestra& orchestra);
Signal playDrum(const Take& take, Orchestra& orchestra);

}  // namespace brenvale::baker
