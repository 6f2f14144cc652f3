/*
 * Adds emitters to nodes, and builds a confetti style in which one of the three paper colours
 * tells the side.
 */
#include "app/content/kit/particles.h"

#include <utility>

#include "app/content/Content.h"
#include "app/content/kit/sides.h"

namespace brenvale {

Ref<ParticleEmitter> particles(Node& node, int order, ParticleStyle style) {
    return node.add<ParticleEmitter>(std::move(style))->setOrder(order);
}

ParticleStyle confettiOf(Giocatore side, ParticleRange lifetime, ParticleRange speed, ParticleRange size) {
    // Spin of either sign turns pieces both ways, and drag slows them whatever `speed` they start
    // with.
    return {.sprite = shared::art::confetti,
            .lifetime = lifetime,
            .speed = speed,
            .size = size,
            .angle = {0, 360},
            .spin = {-400, 400},
            .palette = {colorOf(side), Palette::kCream, Palette::kSun},
            .drag = 3};
}

}  // namespace brenvale
