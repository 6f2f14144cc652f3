/*
 * Finds the body to limit on the first frame, then shortens its velocity in each physics step that
 * exceeds the cap. A 3D body takes precedence over a 2D one.
 */
#include "app/game-parts/LimitaVelocita.h"

#include "engine/physics2d/Body2D.h"
#include "engine/physics3d/Body3D.h"

namespace brenvale {

void LimitaVelocita::onFirstFrame() {
    if (!myRigidbody) myRigidbody = node().get<Body3D>();
    if (!myRigidbody) myRigidbody2D = node().get<Body2D>();
    is3D = static_cast<bool>(myRigidbody);
    is2D = static_cast<bool>(myRigidbody2D);
    if (!is2D && !is3D) Log::warning("LIMITE VELOCITA: non trovo rigidbody!");
}

void LimitaVelocita::onPhysicsStep() {
    if (!is2D && !is3D) return;
    const Vec3 velocity = is3D ? myRigidbody->velocity() : Vec3(myRigidbody2D->velocity());
    const Vec3 measured{escludiX ? 0 : velocity.x, escludiY ? 0 : velocity.y, escludiZ ? 0 : velocity.z};
    velocitaAttuale = measured.length();
    if (velocitaAttuale <= velocitaMassima) return;

    // Puts the excluded part back untouched. With a cap of 2 and y excluded, {3, 4, 0} is measured
    // as {3, 0, 0} and becomes {2, 4, 0}.
    const Vec3 limited = velocity - measured + measured.normalized() * velocitaMassima;
    if (is3D) {
        myRigidbody->setVelocity(limited);
    } else {
        myRigidbody2D->setVelocity(limited.xy());
    }
}

}  // namespace brenvale
