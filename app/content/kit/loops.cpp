#include "app/content/kit/loops.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"

namespace brenvale {

void loop(Node& node, Clip clip) {
    node.add<ClipPlayer>()->add(std::move(clip.looping())).playsOnEnable = true;
}

Ref<AudioPlayer> silentLoop(Node& node, AudioClip clip) {
    return node.add<AudioPlayer>(clip)->setLoop(true).setVolume(0).setPlayOnEnable(true);
}

}  // namespace brenvale
