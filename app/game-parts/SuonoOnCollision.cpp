/*
 * Passes the relative speed of each new 2D or 3D contact to `Suona`, which plays a clip if the
 * speed is above the threshold.
 */
#include "app/game-parts/SuonoOnCollision.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics3d/Contact3D.h"

namespace brenvale {
namespace {

constexpr float kSpeedAtFullVolume = 5;

}  // namespace

void SuonoOnCollision::onCollisionBegin2D(const Contact2D& contact) {
    Suona(contact.relativeVelocity.length());
}
void SuonoOnCollision::onCollisionBegin3D(const Contact3D& contact) {
    Suona(contact.relativeVelocity.length());
}

void SuonoOnCollision::Suona(float velocita) const {
    // The volume grows in step with the speed: a hit at 2.5 asks for half volume.
    if (velocita > sogliaRumore) Play(suoni, 1, randomPitch, velocita / kSpeedAtFullVolume);
}

}  // namespace brenvale
