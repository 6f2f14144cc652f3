/*
 * Passes each one-shot sound to one of the players made in onCreate. A request goes from the free
 * functions to the manager's instance, from an array to one drawn clip, then through the checks
 * for a busy channel and for the limit, and last to a player that is stopped, set up and started.
 * A request that fails a check is dropped, not kept for later. Until onCreate has run there are no
 * channels, and Play returns without a sound.
 */
#include "VelmoFramework/Scripts/audio/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/math/Random.h"

namespace brenvale {
namespace {

constexpr float kPitchCasuale = 0.1f;

bool StaSuonando(Ref<AudioPlayer> canale) {
    return canale->isPlaying();
}

}  // namespace

void AudioManager::onCreate() {
    Singleton::onCreate();
    for (int i = 0; i < numeroCanali; ++i) canali.push_back(node().add<AudioPlayer>());
}

void AudioManager::Play(AudioClip clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete, bool playOnEmptyChannel) {
    if (canali.empty()) return;
    // Clamped before the cast: with 16 channels, -3 gives channel 0 and 40 gives channel 15. Cast
    // first, a negative number would turn into a huge one and end on the last channel.
    Ref<AudioPlayer> canale =
        canali[std::min(static_cast<std::size_t>(std::max(channel, 0)), canali.size() - 1)];
    // The wait looks at the named channel, before any move to an idle one, so a sound can be
    // dropped here while other channels are free.
    if ((waitForComplete && canale->isPlaying()) || LimiteRaggiunto()) return;
    if (playOnEmptyChannel) {
        // With no idle channel the named one is cut. That takes the limit off, or a limit above
        // the number of channels.
        if (const Ref<AudioPlayer> libero = PrimoCanaleLibero()) canale = libero;
    }
    // Stopped first, or the sound being cut would fade out at the new one's pitch and volume.
    canale->stop();
    canale->setPitch(pitch + Random::range(-randomPitch, randomPitch)).setVolume(volume).setClip(clip).play();
}

void AudioManager::Play(std::span<const AudioClip> arrayClip, float pitch, float randomPitch, float volume,
                        int channel, bool waitForComplete, bool playOnEmptyChannel) {
    if (arrayClip.empty()) return;
    const auto estratto = static_cast<std::size_t>(Random::range(0, static_cast<int>(arrayClip.size())));
    Play(arrayClip[estratto], pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
}

void AudioManager::PlayWithRandomPitch(AudioClip suono) {
    Play(suono, 1, kPitchCasuale);
}

bool AudioManager::IsChannelPlaying(int canaleDaControllare) const {
    // Not clamped as in Play: a number out of range is warned about and counts as not playing.
    if (canaleDaControllare < 0 || canaleDaControllare >= std::ssize(canali)) {
        Log::warning("AUDIO MANAGER: Non esiste il canale numero " + std::to_string(canaleDaControllare));
        return false;
    }
    return canali[static_cast<std::size_t>(canaleDaControllare)]->isPlaying();
}

bool AudioManager::LimiteRaggiunto() const {
    // The comparison includes equality, so with the limit on a maximum of 0 drops every sound.
    return limitaSuoniContemporanei && std::ranges::count_if(canali, StaSuonando) >= maxSuoniContemporanei;
}

Ref<AudioPlayer> AudioManager::PrimoCanaleLibero() const {
    const auto libero = std::ranges::find_if_not(canali, StaSuonando);
    return libero == canali.end() ? nullptr : *libero;
}

void AudioManagerExtensionMethod::Play(AudioClip suono, float pitch, float randomPitch, float volume,
                                       int channel, bool waitForComplete, bool playOnEmptyChannel) {
    if (const Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->Play(suono, pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
    }
}

void AudioManagerExtensionMethod::Play(std::span<const AudioClip> arrayClip, float pitch, float randomPitch,
                                       float volume, int channel, bool waitForComplete,
                                       bool playOnEmptyChannel) {
    // Returns before the instance is asked for, so an empty array brings no warning about a
    // missing manager.
    if (arrayClip.empty()) return;
    if (const Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->Play(arrayClip, pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
    }
}

}  // namespace brenvale
