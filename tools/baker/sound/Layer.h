#pragma once

#include "tools/baker/sound/Orchestra.h"
#include "tools/baker/sound/Statement.h"

namespace brenvale::baker {

/// What the layers of one variant of a recipe have in common.
struct Stage {
    Orchestra& orchestra;
    double pitchRatio = 1;
    /// Seconds; 0 if the clip plays once.
    double loopLength = 0;
};

bool isLayer(const Statement& statement);

/// Adds a `tone`, `noise`, `note` or `drum` statement to the mix, with all its repeats.
void mixLayer(Signal& mix, const Statement& layer, const Stage& stage, Dice& dice);

}  // namespace brenvale::baker
