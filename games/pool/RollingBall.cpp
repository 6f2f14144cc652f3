/*
 * Brakes the body at each physics step and, at each frame, turns its sphere to match the distance
 * rolled.
 */
#include "games/pool/RollingBall.h"

#include "engine/scene/Node.h"
#include "games/pool/layout.h"

namespace brenvale::pool {

void RollingBall::onPhysicsStep() {
    if (body->speed() > 0) body->setVelocity(moveTowards(body->velocity(), {}, resistance * kPhysicsStep));
}

void RollingBall::onFrame() {
    if (sphere && body->speed() > 0) {
        // Distance over radius, in degrees: at speed 8.5, a frame of 0.02 seconds gives 0.17 /
        // 0.85 = 0.2 radians, about 11.5 degrees.
        const float degrees = body->speed() * Time::delta() / kBallRadius * kRadToDeg;
        const Vec3 axis = -perpendicular(body->velocity().normalized());
        sphere->setRotation((Quat::angleAxis(degrees, axis) * sphere->rotation()).normalized());
    }
    for (const Ref<SpriteRenderer> mark : marks) mark->setEnabled(mark->node().forward().z > 0);
}

}  // namespace brenvale::pool
