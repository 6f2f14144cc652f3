#include "app/content/kit/loops.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"

namespace brenvale {

void loop(Node& node, Clip clip) {
    node.add<ClipPlayer>()->add(std::move(clip.looping())).playsOnEnable = true;
}

Ref<Pendolo> swing(Node& node, float degrees, float cyclesPerSecond) {
    const Ref<Pendolo> pendulum = node.add<Pendolo>();
    pendulum->angolo = degrees;
    pendulum->velocita = cyclesPerSecond;
    return pendulum;
}

}  // namespace brenvale
