#pragma once

#include "engine/animation/Clip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Plays `clip` over and over while the node is active.
void loop(Node& node, Clip clip);

/// A sound that goes round at volume 0 while the node is active, for the rules to fade in and out.
Ref<AudioPlayer> silentLoop(Node& node, AudioClip clip);

}  // namespace brenvale
