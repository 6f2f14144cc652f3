#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Ramp.h"
#include "engine/audio/StereoFrame.h"
#include "engine/content/AudioClip.h"

namespace brenvale {

/// Sound that is made while it plays, such as a video's: one thread writes it, the mixer reads it, and the
/// main thread keeps the clock that it follows. Stereo at the mixer's rate.
///
/// The reader keeps to the clock. It waits while it is ahead or the clock stands still, and jumps when it has
/// fallen behind, say because its player was paused while the pictures ran on; each of these fades, so none
/// clicks. The writer never waits: once the buffer is full the oldest frames give way.
class SoundStream {
public:
    static constexpr int kSampleRate = AudioClip::kBakedSampleRate;
    /// More than the longest gap that a clip may leave between two pictures, while its sound runs on.
    static constexpr double kBufferSeconds = 6;
    /// How far the sound may stray from the clock before it is brought back: less than a viewer notices.
    static constexpr double kToleranceSeconds = 0.04;
    /// Gaps and overlaps in what is written that are mended: more than the rounding of a container's times.
    static constexpr double kSeamSeconds = 0.005;

    SoundStream();

    // The writer's.

    /// `start` is the clock's time of the first frame. Gaps and overlaps with what came before, such as at
    /// the seam of a loop, are mended with silence or by dropping the overlap, so that the frames keep to the
    /// clock.
    void write(std::span<const StereoFrame> frames, double start);
    /// No more will come: the stream ends once the rest is heard.
    void finish();

    // The main thread's.

    /// Where the pictures are, and whether they are moving on.
    void setClock(double seconds, bool running);
    /// Ends the stream at once, after a fade.
    void close();
    /// Seconds on the clock of the next frame to be heard; 0 before any came.
    double position() const;

    // The mixer's.

    /// The next frames; silence where there is nothing to hear.
    void read(std::span<StereoFrame> into);
    bool hasEnded() const;

private:
    std::size_t capacity() const { return ring_.size(); }
    double positionLocked() const;
    double expectedLocked() const;
    void append(StereoFrame frame);
    bool aimGate();
    void jumpToClock();
    StereoFrame next();

    mutable std::mutex mutex_;
    std::vector<StereoFrame> ring_;
    /// Frames ever written and read; the ones between are in the ring.
    std::uint64_t written_ = 0;
    std::uint64_t read_ = 0;
    /// The clock's time of the first frame written.
    std::optional<double> origin_;
    bool finished_ = false;
    bool closed_ = false;

    double clock_ = 0;
    bool running_ = false;
    /// Frames given to the mixer since the clock was last set, while it runs: how far it has moved on since.
    std::uint64_t heardSinceClock_ = 0;

    Ramp gate_{0};
    bool mustJump_ = false;
};

}  // namespace brenvale
