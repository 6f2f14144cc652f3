/*
 * Passes requests from the players on to a mixer that may be absent: without one, both forms of
 * play return 0, and change and stop do nothing. The master volume and the list of played clips
 * live here, so they work either way.
 */
#include "engine/audio/internal/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/scene/World.h"

namespace brenvale {

AudioSystem& AudioSystem::current() {
    return world().system<AudioSystem>();
}

void AudioSystem::connect(std::shared_ptr<Mixer> mixer) {
    mixer_ = std::move(mixer);
    // Brings the new mixer to the volume that was set before it came.
    setMasterVolume(masterVolume_);
}

void AudioSystem::setMasterVolume(float volume) {
    // A NaN leaves the old volume standing.
    if (!std::isnan(volume)) masterVolume_ = clamp01(volume);
    if (mixer_) mixer_->setMasterVolume(masterVolume_);
}

Mixer::VoiceId AudioSystem::play(AudioClip clip, const VoiceSettings& settings) {
    if (std::ranges::find(clipsPlayed_, clip) == clipsPlayed_.end()) clipsPlayed_.push_back(clip);
    return mixer_ ? mixer_->play(clip.samples(), settings) : 0;
}

Mixer::VoiceId AudioSystem::play(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings) {
    return mixer_ ? mixer_->play(std::move(stream), settings) : 0;
}

void AudioSystem::change(Mixer::VoiceId voice, const VoiceSettings& settings) {
    if (mixer_) mixer_->change(voice, settings);
}

void AudioSystem::stop(Mixer::VoiceId voice) {
    if (mixer_) mixer_->stop(voice);
}

}  // namespace brenvale
