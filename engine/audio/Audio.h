#pragma once

#include <memory>
#include <span>

#include "engine/content/AudioClip.h"

namespace brenvale {

class Mixer;

/// The current world's sound as a whole.
namespace Audio {

float masterVolume();
/// Linear gain, clamped to 0..1.
void setMasterVolume(float volume);

/// Each clip started since the last `forgetClipsPlayed`, once, in order of first play.
std::span<const AudioClip> clipsPlayed();
void forgetClipsPlayed();

/// Sends every sound started from now on to `mixer`, which the caller must keep rendering. A world with no
/// mixer is silent and reads no samples, and otherwise behaves the same.
void connect(std::shared_ptr<Mixer> mixer);

}  // namespace Audio
}  // namespace brenvale
