#pragma once

#include <optional>

namespace brenvale {

/// Works out how long to sleep so that frames keep to the target rate, whatever the display's own rate is.
/// Times are seconds on any steady clock.
class FramePacer {
public:
    /// Call when a frame has been shown.
    double secondsToSleep(double now, int framesPerSecond);

private:
    std::optional<double> nextFrame_;
};

}  // namespace brenvale
