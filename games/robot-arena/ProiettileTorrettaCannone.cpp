/*
 * Moves a shot along its own up axis with its shadow at a fixed offset, and deactivates it after
 * five seconds, so at velocita 4 it gets about 20 units far.
 */
#include "games/robot-arena/ProiettileTorrettaCannone.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kLifeSeconds = 5;

}  // namespace

void ProiettileTorrettaCannone::onFrame() {
    node().moveBy(node().up() * (velocita * Time::delta()));
    ombra->setPosition(node().position() + offset);
    timerVita += Time::delta();
    if (timerVita > kLifeSeconds) node().setActive(false);
}

}  // namespace brenvale::robot_arena
