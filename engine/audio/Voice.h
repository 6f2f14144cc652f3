#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/Ramp.h"
#include "engine/audio/StereoFrame.h"
#include "engine/content/AudioClip.h"

namespace brenvale {

class SoundStream;

struct VoiceSettings {
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< 0 or more.
    bool loop = false;
    bool paused = false;
};

/// One sound in the mix: a read position that moves through a clip at the speed of the pitch, or a stream
/// heard as it comes, which keeps its own pace and ends with it.
class Voice {
public:
    /// `samples` holds at least one frame.
    Voice(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings, int outputRate);
    /// Of the settings only the volume and the pause count.
    Voice(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings);

    void change(const VoiceSettings& settings);
    /// Fades out, then ends.
    void stop();
    bool ended() const;

    void addTo(std::span<StereoFrame> mix);

private:
    void addStreamTo(std::span<StereoFrame> mix);
    void aimGain();
    void advance(double frames);
    StereoFrame interpolated() const;
    StereoFrame frameAt(std::ptrdiff_t index) const;

    std::shared_ptr<const AudioSamples> samples_;
    std::shared_ptr<SoundStream> stream_;
    VoiceSettings settings_;
    std::ptrdiff_t frameCount_ = 0;
    double rateRatio_ = 1;
    double position_ = 0;
    Ramp gain_{0};
    bool heard_ = false;
    bool stopping_ = false;
    bool reachedEnd_ = false;
};

}  // namespace brenvale
