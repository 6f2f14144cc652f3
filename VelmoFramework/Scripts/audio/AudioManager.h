#pragma once

#include <span>
#include <vector>

#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/content/AudioClip.h"

namespace brenvale {

/// Plays the one-shot effects of the whole app on a fixed set of channels.
class AudioManager : public Singleton<AudioManager> {
public:
    int numeroCanali = 16;
    bool limitaSuoniContemporanei = true;
    /// With the limit on, a sound asked for while this many play is dropped.
    int maxSuoniContemporanei = 16;
    /// Made when the manager is created.
    std::vector<Ref<AudioPlayer>> canali;

    /// The pitch gets a random offset within `randomPitch`. `waitForComplete` skips the sound while `channel`
    /// is busy. With `playOnEmptyChannel` the sound takes the first idle channel, and `channel` only when
    /// there is none. A channel number out of range means the nearest channel.
    void Play(AudioClip clip, float pitch = 1, float randomPitch = 0, float volume = 1, int channel = 0,
              bool waitForComplete = false, bool playOnEmptyChannel = true);
    /// One clip drawn at random; nothing for an empty array.
    void Play(std::span<const AudioClip> arrayClip, float pitch = 1, float randomPitch = 0, float volume = 1,
              int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
    void PlayWithRandomPitch(AudioClip suono);

    bool IsChannelPlaying(int canaleDaControllare) const;

    void onCreate() override;

private:
    bool LimiteRaggiunto() const;
    Ref<AudioPlayer> PrimoCanaleLibero() const;
};

/// `AudioManager::Play` on the manager's instance. With no manager there is a warning and no sound.
namespace AudioManagerExtensionMethod {

void Play(AudioClip suono, float pitch = 1, float randomPitch = 0, float volume = 1, int channel = 0,
          bool waitForComplete = false, bool playOnEmptyChannel = true);
void Play(std::span<const AudioClip> arrayClip, float pitch = 1, float randomPitch = 0, float volume = 1,
          int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);

}  // namespace AudioManagerExtensionMethod

/// So that a game can write `Play(suonoGol)`.
using AudioManagerExtensionMethod::Play;

}  // namespace brenvale
