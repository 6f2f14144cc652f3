/*
 * Builds a splash from two emitters, drops on the node itself and rings on a child beneath it. The
 * caller gets the drops' emitter alone.
 */
#include "games/fishing/effects.h"

#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "games/fishing/Content.h"
#include "games/fishing/layout.h"

namespace brenvale::fishing {

Ref<ParticleEmitter> splash(Node& parent) {
    Node& node = parent.child("Splash");
    // One ring at once, then 8 a second for 0.2 s. Speed 0 keeps them in place while they grow,
    // down below the fish.
    particles(node.child("Rings"), Depth::kRipples,
              {.sprite = art::ring,
               .rate = 8,
               .burst = 1,
               .duration = 0.2F,
               .lifetime = 0.7F,
               .speed = 0,
               .size = 0.7F,
               .endScale = 4.5F,
               .fadeOut = 0.8F});
    // One order under a caught fish, so that it leaps in front of the drops.
    return particles(node, Depth::kCatch - 1,
                     {.burst = 14,
                      .speed = {3, 6.5F},
                      .size = {0.16F, 0.34F},
                      .startColor = Palette::kIce,
                      .drag = 5,
                      .endScale = 0.4F});
}

}  // namespace brenvale::fishing
