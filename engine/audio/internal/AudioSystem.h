/*
 * Keeps the audio state of a world: an optional mixer, the master volume, and the distinct clips
 * played since the list was last cleared.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/scene/System.h"

namespace brenvale {

/// The state behind `Audio`, and the players' way to the mixer when there is one.
class AudioSystem final : public System {
public:
    static AudioSystem& current();

    void connect(std::shared_ptr<Mixer> mixer);

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    Mixer::VoiceId play(AudioClip clip, const VoiceSettings& settings);
    Mixer::VoiceId play(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings);
    void change(Mixer::VoiceId voice, const VoiceSettings& settings);
    void stop(Mixer::VoiceId voice);

    // The span points into the vector, so it must not be held across a play or forgetClipsPlayed.
    std::span<const AudioClip> clipsPlayed() const { return clipsPlayed_; }
    void forgetClipsPlayed() { clipsPlayed_.clear(); }

private:
    // Null until connect is called, so each use checks it.
    std::shared_ptr<Mixer> mixer_;
    float masterVolume_ = 1;
    std::vector<AudioClip> clipsPlayed_;
};

}  // namespace brenvale
