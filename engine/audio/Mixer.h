#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/Voice.h"

namespace brenvale {

class SoundStream;

/// Sums voices into 16-bit stereo that always peaks below -1 dBFS. Volume changes, pauses and stops are
/// ramped over a few milliseconds, so none of them clicks.
///
/// `render` may run on another thread than the rest; it neither allocates nor frees.
class Mixer {
public:
    static constexpr int kSampleRate = AudioClip::kBakedSampleRate;
    static constexpr int kChannels = 2;

    /// Never 0 and never reused. The id of a voice that has ended is harmless.
    using VoiceId = std::uint64_t;

    VoiceId play(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings);
    VoiceId play(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings);
    void change(VoiceId voice, const VoiceSettings& settings);
    void stop(VoiceId voice);
    void setMasterVolume(float volume);

    /// Fills `out` with the next interleaved frames.
    void render(std::span<std::int16_t> out);

private:
    struct Slot {
        VoiceId id;
        Voice voice;
    };

    VoiceId add(std::optional<Voice> voice);
    Voice* find(VoiceId id);
    void renderBlock(std::span<std::int16_t> out);

    std::mutex mutex_;
    std::vector<Slot> slots_;
    VoiceId lastId_ = 0;
    Ramp masterVolume_{1};
    Limiter limiter_;
};

}  // namespace brenvale
