/*
 * Each frame carries the label round the ball's centre and turns it by the same angle, in degrees
 * equal to the body's speed.
 */
#include "games/pool/PallaOtto.h"

#include "engine/scene/Node.h"

namespace brenvale::pool {

void PallaOtto::onFrame() {
    const float degrees = myRigidbody->speed();
    if (degrees == 0) return;
    const Vec3 centre = node().position();
    const Vec3 turn{0, 0, degrees};
    scritta->setPosition(centre + Quat::fromEuler(turn) * (scritta->position() - centre)).rotateWorld(turn);
}

}  // namespace brenvale::pool
