#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brenvale {

class Mixer;

/// Takes the sound card's place for the current world and keeps what it would have played.
/// Make it before the sounds start, and call `advance` after each frame.
class MixRecorder {
public:
    MixRecorder();

    void advance(double seconds);

    /// Interleaved stereo at `Mixer::kSampleRate`.
    std::span<const std::int16_t> samples() const { return samples_; }
    /// Drops what was recorded so far; the sounds go on.
    void clear() { samples_.clear(); }

    [[nodiscard]] bool writeWav(const std::string& path) const;

private:
    std::shared_ptr<Mixer> mixer_;
    std::vector<std::int16_t> samples_;
    /// The fraction of a frame that the last `advance` left over.
    double framesOwed_ = 0;
};

}  // namespace brenvale
