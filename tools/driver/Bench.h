#pragma once

#include "tools/driver/Match.h"

namespace brenvale {

struct BenchResult {
    double stepMeanMicroseconds = 0;
    double stepP99Microseconds = 0;
    double stepMaxMicroseconds = 0;
    double frameP50Milliseconds = 0;
    double frameP99Milliseconds = 0;
    int mostDrawCalls = 0;
    /// The longest frame from the tap on the card until the tree is built; the pictures are loaded then.
    double preloadMilliseconds = 0;
    double loadMilliseconds = 0;
    double residentMegabytes = 0;
};

/// Plays a match with every frame drawn to completion.
BenchResult benchMatch(AppRun& run, const MatchPlan& plan);

/// The median time to draw a full-screen image and 500 blended sprites of 64 pixels, which says how fast
/// this machine draws. It makes a world of its own, so no run may be open.
double referenceMilliseconds(const RunSettings& settings);

double residentMegabytes();

}  // namespace brenvale
