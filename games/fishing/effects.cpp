#include "games/fishing/effects.h"

#include "app/content/Palette.h"
#include "games/fishing/Content.h"
#include "games/fishing/lagoon.h"

namespace brenvale::fishing {

Ref<ParticleEmitter> splash(Node& parent) {
    Node& node = parent.child("Splash");
    node.child("Rings")
        .add<ParticleEmitter>(ParticleStyle{.sprite = art::ring,
                                            .rate = 8,
                                            .burst = 1,
                                            .duration = 0.2F,
                                            .lifetime = 0.7F,
                                            .speed = 0,
                                            .size = 0.7F,
                                            .endScale = 4.5F,
                                            .fadeOut = 0.8F})
        ->setOrder(Depth::kRipples);
    return node
        .add<ParticleEmitter>(ParticleStyle{.burst = 14,
                                            .speed = {3, 6.5F},
                                            .size = {0.16F, 0.34F},
                                            .startColor = Palette::kIce,
                                            .drag = 5,
                                            .endScale = 0.4F})
        ->setOrder(Depth::kCatch - 1);
}

}  // namespace brenvale::fishing
