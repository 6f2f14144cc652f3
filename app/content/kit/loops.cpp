/*
 * Each helper adds one component to the node, fills in its settings and returns it, so that a
 * caller can go on tuning it.
 */
#include "app/content/kit/loops.h"

#include <utility>

namespace brenvale {

Ref<ClipPlayer> loop(Node& node, Clip clip) {
    ClipPlayer& player = node.add<ClipPlayer>()->add(std::move(clip.looping()));
    player.playsOnEnable = true;
    return player;
}

Ref<Pendolo> swing(Node& node, float degrees, float cyclesPerSecond) {
    const Ref<Pendolo> pendulum = node.add<Pendolo>();
    pendulum->angolo = degrees;
    pendulum->velocita = cyclesPerSecond;
    return pendulum;
}

}  // namespace brenvale
