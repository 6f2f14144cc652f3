/*
 * Flies one ship by splitting the work between physics steps and frames. The stick's events or the
 * computer's pilot set two shared values, whether the engine burns and which way it thrusts; the
 * physics step turns them into a force and notes the body's speed. Each frame wraps the ship at
 * the edges, then drives the hum, the turning picture and the aura from those values. Asteroids
 * knock the ship away, and a star it touches is reported to the rules.
 */
#include "games/spaceships/Astronave.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "app/content/kit/screenJoystick.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/spaceships/layout.h"

namespace brenvale::spaceships {
namespace {

/// World units inside the far edge at which a wrapped ship comes back, so that it is not over that edge
/// too and sent straight back in the next frame.
constexpr float kWrapInset = 0.05F;
/// Of the red ship, which the computer chases while no star is out.
constexpr float kChaseThrust = 0.5F;
/// The hum's volume lost a second once the engine is off.
constexpr float kEngineFadePerSecond = 3;
constexpr float kHitPitchSpread = 0.2F;
constexpr float kBurstSize = 0.5F;
constexpr int kBurstOrder = 100;

}  // namespace

// The hum plays from the start at volume 0, so a burning engine only has to raise its volume.
void Astronave::onFirstFrame() {
    body = node().get<Body2D>();
    particellaMotore->setEmitting(false);
    rumoreMotore->setVolume(0);
    rumoreMotore->play();
}

void Astronave::OnPress() {
    AccendiMotore(true);
}

void Astronave::OnKeep(Vec2 direzioneJoystick) {
    if (controller->canTap) direzione = direzioneJoystick;
}

void Astronave::OnRelease() {
    AccendiMotore(false);
    direzione = Vec2::zero();
}

void Astronave::AccendiMotore(bool acceso) {
    motoreAcceso = acceso;
    particellaMotore->setEmitting(acceso);
}

void Astronave::onPhysicsStep() {
    if (motoreAcceso && direzione != Vec2::zero()) body->addForce(direzione * potenzaMotori);
    velocita = body->speed();
}

void Astronave::onFrame() {
    if (CPU) PilotaCPU();
    Teletrasporto();
    AggiornaMotore();
    AggiornaAurea();
}

void Astronave::PilotaCPU() {
    if (!controller->canTap) {
        AccendiMotore(false);
        direzione = Vec2::zero();
        return;
    }
    AccendiMotore(true);
    const Vec2 here = node().position().xy();
    if (controller->stella->isActive()) {
        // The unit vector is scaled by the strength: 0.6 with potenzaMotori at 20 gives a force of
        // 12.
        direzione = (controller->stella->position().xy() - here).normalized() * difficolta;
    } else {
        direzione = (controller->astronaveRosso->node().position().xy() - here).normalized() * kChaseThrust;
    }
}

// Handles one edge a call, height before width, so a ship past a corner needs two frames to come
// back. With limits at 10 and -10, a ship at y 10.1 returns at -9.95.
void Astronave::Teletrasporto() {
    const Vec3 top = controller->limiteAltoDx->position();
    const Vec3 bottom = controller->limiteBassoSx->position();
    Vec3 place = node().position();
    if (place.y >= top.y) {
        place.y = bottom.y + kWrapInset;
    } else if (place.y <= bottom.y) {
        place.y = top.y - kWrapInset;
    } else if (place.x >= top.x) {
        place.x = bottom.x + kWrapInset;
    } else if (place.x <= bottom.x) {
        place.x = top.x - kWrapInset;
    } else {
        return;
    }
    body->setPosition(place.xy());
    // Otherwise the trail would streak across space from the old place to the new one.
    trailAurea->clear();
}

void Astronave::AggiornaMotore() {
    if (motoreAcceso) {
        if (direzione != Vec2::zero()) RuotaVersoSpinta();
        rumoreMotore->setVolume(VelmoFramework::Remap(velocita, 0, velocitaVolumeMassimo, 0, 1));
    } else if (rumoreMotore->volume() > 0) {
        // From volume 1 the hum fades out in a third of a second, and the floor keeps it from
        // going below 0.
        rumoreMotore->setVolume(std::max(0.F, rumoreMotore->volume() - kEngineFadePerSecond * Time::delta()));
    }
}

// Forward stays on the z axis while the picture's up turns to the thrust, so it spins within the
// plane. The caller skips a zero direzione, which gives no heading.
void Astronave::RuotaVersoSpinta() const {
    const Quat heading = Quat::lookRotation(Vec3::forward(), Vec3{direzione.x, direzione.y, 0});
    mesh->setRotation(slerp(mesh->rotation(), heading, Time::delta() * velocitaLerpRotazione));
}

void Astronave::AggiornaAurea() const {
    // With the default speeds of 1 and 10, a speed of 5.5 gives (5.5 - 1) / 9 = 0.5, halfway
    // between the two colours.
    const float t = VelmoFramework::Remap(velocita, velocitaMinimaPerAurea, velocitaMassimaPerAurea, 0, 1);
    const Color aura = lerp(coloreSfondo, coloreAurea, t);
    spriteAurea->setColor(aura);
    trailAurea->setColors(aura, aura);
}

void Astronave::onCollisionBegin2D(const Contact2D& contact) {
    if (!contact.collider->node().hasTag(kAsteroidTag)) return;
    // Points from the asteroid to the ship at length 1, so the impulse is potenzaRimbalzo however
    // fast they met.
    const Vec2 push = (node().position() - contact.collider->node().position()).xy().normalized();
    body->addForce(push * potenzaRimbalzo, ForceMode::Impulse);
    const Vec3 point{contact.point.x, contact.point.y, 0};
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, point, -Vec3::forward(), {push.x, push.y, 0},
                                       Color::black(), kBurstSize, kBurstOrder);
    Play(suonoImpattoAsteroide, 1, kHitPitchSpread);
    eventoImpatto.invoke(contact.point);
}

void Astronave::onTriggerBegin2D(const Contact2D& contact) {
    if (contact.collider->node().hasTag(kStarTag))
        controller->PrendiStella(stickWorldPoint(*joystick), giocatore);
}

}  // namespace brenvale::spaceships
