#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/Ramp.h"
#include "engine/audio/StereoFrame.h"
#include "engine/content/AudioClip.h"

namespace brenvale {

struct VoiceSettings {
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< 0 or more.
    bool loop = false;
    bool paused = false;
};

/// One sound in the mix: a read position that moves through a clip at the speed of the pitch.
class Voice {
public:
    /// `samples` holds at least one frame.
    Voice(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings, int outputRate);

    void change(const VoiceSettings& settings);
    /// Fades out, then ends.
    void stop();
    bool ended() const;

    void addTo(std::span<StereoFrame> mix);

private:
    void aimGain();
    void advance(double frames);
    StereoFrame interpolated() const;
    StereoFrame frameAt(std::ptrdiff_t index) const;

    std::shared_ptr<const AudioSamples> samples_;
    VoiceSettings settings_;
    std::ptrdiff_t frameCount_;
    double rateRatio_;
    double position_ = 0;
    Ramp gain_{0};
    bool heard_ = false;
    bool stopping_ = false;
    bool reachedEnd_ = false;
};

}  // namespace brenvale
