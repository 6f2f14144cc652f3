#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace brenvale {

// Deadlines follow each other, not the moments of waking: a late wake-up, or a wait for the display, is made
// up in the next frame. No more than one frame is ever made up, so a stall is not followed by a rush.
double FramePacer::secondsToSleep(double now, int framesPerSecond) {
    const double period = 1.0 / framesPerSecond;
    nextFrame_ = nextFrame_ ? std::max(*nextFrame_ + period, now - period) : now;
    return std::max(*nextFrame_ - now, 0.0);
}

}  // namespace brenvale
