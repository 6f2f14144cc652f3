/*
 * Picks the pin's sprite afresh each frame: a lean outranks the ball's distance, and blinking is
 * left for a calm pin.
 */
#include "games/bowling/PinFace.h"

#include "app/content/kit/loops.h"
#include "engine/physics3d/Body3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::bowling {
namespace {

constexpr float kSteady = 0.99F;  // The cosine of the lean at which a pin starts to reel.
constexpr float kDreadDistance = 15;
constexpr float kSafeDistance = 4;

}  // namespace

void PinFace::onFrame() {
    clock_ += Time::delta();
    node().get<SpriteRenderer>()->setSprite(look());
}

Sprite PinFace::look() const {
    const Node& pin = *node().parent();
    if (pin.up().y < kSteady) return looks.dizzy;
    const float gap = pin.position().z - ball->position().z;
    // Tested before the dread, since a negative gap is also below 15. A pin at z 20 is scared once
    // the ball passes 5 and cheeky once it passes 24.
    if (gap < -kSafeDistance) return looks.cheeky;
    if (gap < kDreadDistance) return looks.scared;
    return isBlinking(clock_, blinkEvery) ? looks.blink : looks.calm;
}

}  // namespace brenvale::bowling
