/*
 * Picks each frame between wince and blink: a hurt car shows only the wince, even mid-blink.
 */
#include "games/traffic/CarLook.h"

#include "app/content/kit/loops.h"

namespace brenvale::traffic {

void CarLook::onFrame() {
    const bool hurt = car->invincibile || car->isEsplodendo;
    ouch->setActive(hurt);
    blink->setActive(!hurt && isBlinking(static_cast<float>(Time::now()) + blinkOffset, blinkPeriod));
}

}  // namespace brenvale::traffic
