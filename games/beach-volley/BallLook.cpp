/*
 * Each late frame turns the ball's height, its negative z, into the size of its picture and the
 * size and opacity of its shadow.
 */
#include "games/beach-volley/BallLook.h"

#include <algorithm>

namespace brenvale::beach_volley {

void BallLook::onLateFrame() {
    const float height = std::max(-ball->position().z, 0.F);
    picture->setLocalScale(Vec3::one() * restScale * (1 + height * growthPerUnit));
    const float shade = std::max(1 - height * shadowShrinkPerUnit, smallestShadow);
    shadow->node().setLocalScale(Vec3::one() * shade);
    shadow->setColor(Color::white().withAlpha(shade));
}

}  // namespace brenvale::beach_volley
