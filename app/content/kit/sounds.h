#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// The variants of a baked sound, as the list that a component draws one from.
inline std::vector<AudioClip> anyOf(std::span<const AudioClip> variants) {
    return {variants.begin(), variants.end()};
}

/// A sound that goes round at volume 0 while the node is active, for the rules to fade in and out.
inline Ref<AudioPlayer> silentLoop(Node& node, AudioClip clip) {
    return node.add<AudioPlayer>(clip)->setLoop(true).setVolume(0).setPlayOnEnable(true);
}

}  // namespace brenvale
