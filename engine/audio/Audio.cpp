/*
 * Forwards each call to the current AudioSystem, so that callers need only the public header and
 * not the internal one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/internal/AudioSystem.h"

namespace brenvale::Audio {

float masterVolume() {
    return AudioSystem::current().masterVolume();
}

void setMasterVolume(float volume) {
    AudioSystem::current().setMasterVolume(volume);
}

std::span<const AudioClip> clipsPlayed() {
    return AudioSystem::current().clipsPlayed();
}

void forgetClipsPlayed() {
    AudioSystem::current().forgetClipsPlayed();
}

void connect(std::shared_ptr<Mixer> mixer) {
    AudioSystem::current().connect(std::move(mixer));
}

}  // namespace brenvale::Audio
