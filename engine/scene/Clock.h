#pragma once

#include <cstdint>

namespace brenvale {

/// Turns measured frame times into the scaled time, real time and physics steps that Time reports.
struct Clock {
    /// Starts a frame that took `seconds`, and returns how many physics steps fall due in it.
    int beginFrame(double seconds);

    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    bool inPhysicsStep = false;
    double stepsOwed = 0;  // The fraction of a physics step carried over to the next frame.
};

}  // namespace brenvale
