/*
 * Follows the ball late in the frame and turns its state into sound and effects. A dynamic body
 * means that a throw is under way; a kinematic one, as between throws, rearms the crash and gutter
 * sounds.
 */
#include "games/bowling/BallLook.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "engine/physics3d/Contact3D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "games/bowling/layout.h"

namespace brenvale::bowling {
namespace {

constexpr Vec3 kShadowOffset{0.2F, 0.01F - kBallRadius, -0.2F};
constexpr Vec3 kTrailOffset{0, 0.15F - kBallRadius, 0};  // On the boards, so that the ball hides its head.
constexpr float kRumbleFade = 6;                         // Volume a second.
constexpr float kRumbleRise = 0.3F;                      // Pitch over the length of the lane.

}  // namespace

void BallLook::onLateFrame() {
    const Vec3 place = node().position();
    const bool isThrown = node().get<Body3D>()->isDynamic();
    const bool isRolling = isThrown && place.z < kDeckEnd;
    shadow->setPosition(place + kShadowOffset);
    trail->setEmitting(isRolling).node().setPosition(place + kTrailOffset);
    fadeRumble(isRolling);
    if (!isThrown) hasCrashed_ = hasDropped_ = false;
    // The ball's centre rides one radius above the boards, so it counts as dropped once it has
    // sunk by half the gutter's depth. Past the head pin a fall makes no gutter sound.
    if (!hasDropped_ && place.z < kHeadPin && place.y < kBallRadius - kGutterDepth / 2) {
        hasDropped_ = true;
        Play(gutter);
    }
}

void BallLook::fadeRumble(bool isRolling) {
    // Starts silent and fades in; at 6 a second a full fade takes about 0.17 seconds. Stopping
    // waits for silence, so the sound is not cut off.
    if (isRolling && !rumble->isPlaying()) rumble->setVolume(0).play();
    rumble->setVolume(moveTowards(rumble->volume(), isRolling ? 1 : 0, kRumbleFade * Time::delta()));
    if (isRolling) rumble->setPitch(1 + kRumbleRise * node().position().z / kDeckEnd);
    if (!isRolling && rumble->volume() == 0) rumble->stop();
}

void BallLook::onCollisionBegin3D(const Contact3D& contact) {
    if (hasCrashed_ || !contact.collider->node().hasTag(kPinTag)) return;
    hasCrashed_ = true;
    Play(crash);
    stars->node().setPosition(contact.point + Vec3::up() * kBallRadius);
    stars->play();
}

}  // namespace brenvale::bowling
