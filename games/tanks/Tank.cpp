/*
 * Drives, aims and fires one tank, whether a player or the computer controls it. Both work through
 * the same two joysticks and the isShooting flag: touches set the flag for a player, while
 * SchivaCPU and MiraCPU write directions and the flag for the computer. The physics step turns the
 * directions into motion, and the frame step counts time towards the next shot. A shell that
 * touches the tank goes through the controller, which takes the life, before the smoke is updated.
 */
#include "games/tanks/Tank.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/physics2d/Contact2D.h"
#include "games/tanks/ProiettileTank.h"
#include "games/tanks/layout.h"

namespace brenvale::tanks {
namespace {

constexpr float kDegreesPerSteering = 100;
constexpr float kEnginePitchRise = 0.5F;
constexpr Vec3 kTurretPunch{1.2F, 1.2F, 1.2F};
constexpr Vec3 kBarrelPunch{0.8F, 1.7F, 1};
constexpr float kPunchSeconds = 0.3F;
constexpr float kHitBurstSize = 0.4F;
constexpr float kWreckSmokeRate = 50;
constexpr float kLeadAtFullStrength = 1.5F;  // World units ahead of a tank that drives flat out.

}  // namespace

void Tank::Inizializza() {
    if (!CPU) return;
    // At a difficulty of 1.25, an interval of 1 s becomes 0.8 s and a top speed of 8 becomes 10.
    // The fields are scaled in place, so a second call would compound the change.
    sogliaSparo /= controllerTank->difficoltaCalcolata;
    velocitaMassima *= controllerTank->difficoltaCalcolata;
}

void Tank::OnPress() {
    if (!controllerTank->canTap) return;
    isShooting = true;
    // Half the wait is already served: with a threshold of 0.6 s the first shot comes after 0.3 s,
    // and later ones every 0.6 s or so.
    timerSparo = sogliaSparo / 2;
}

void Tank::OnKeep() {
    // Picks up a finger that was already down when play opened, whose press was ignored; it gets
    // no head start on the timer.
    if (controllerTank->canTap) isShooting = true;
}

void Tank::OnRelease() {
    if (!controllerTank->canTap) return;
    isShooting = false;
    timerSparo = 0;
}

void Tank::Spara() {
    AnimazioneSparo();
    // If the pool hands out no shell, the animation and the event still happen.
    if (const Ref<Node> shell = poolProiettili->Istanzia(posizioneDaDoveEsconoColpi->position()))
        shell->setUp(torretta->up());
    eventoSparo.invoke();
}

void Tank::AnimazioneSparo() const {
    Play(suonoSparo);
    // Starting from full scale keeps rapid shots from building on a half-finished punch.
    VelmoTween::Punch(torrettaMesh, kTurretPunch, kPunchSeconds)->SetFrom(Vec3::one());
    VelmoTween::Punch(canna, kBarrelPunch, kPunchSeconds)->SetFrom(Vec3::one());
}

void Tank::Colpito() {
    // Has to come first, because the damage below reads the lives left. With 3 lives at the start
    // and 2 left, damage is 1/3 and the smoke rate about 16.7.
    controllerTank->Colpito(*this);
    Play(suonoColpito);
    const float damage = static_cast<float>(vitaIniziale - vita) / static_cast<float>(vitaIniziale);
    fumo->setRate(kWreckSmokeRate * damage).setStartColor(lerp(coloreFumoBianco, coloreFumoNero, damage));
    eventoColpito.invoke();
}

void Tank::AzzeraScalaProiettili() const {
    for (const Ref<Node>& shell : poolProiettili->oggettiPool) shell->setLocalScale({});
}

void Tank::SetScia(bool attiva) const {
    sciaDx->setEmitting(attiva);
    sciaSx->setEmitting(attiva);
}

void Tank::Blocca() const {
    myRigidbody->stop().setKinematic();
}

void Tank::onPhysicsStep() {
    if (controllerTank->canTap) Guida();
}

void Tank::onFrame() {
    AggiornaMotore();
    if (!controllerTank->canTap) return;
    AggiornaSparo();
    if (!CPU) return;
    SchivaCPU();
    MiraCPU();
}

void Tank::onTriggerBegin2D(const Contact2D& contact) {
    const Ref<ProiettileTank> shell = contact.collider->node().get<ProiettileTank>();
    if (!shell) return;
    shell->Esplodi(kHitBurstSize);
    Colpito();
}

void Tank::onCollisionBegin2D(const Contact2D& contact) {
    // The computer keeps this heading until another wall or a nearby shell changes it.
    if (CPU && contact.collider->node().hasTag(kWallTag)) joystick->direzione = contact.normal;
}

void Tank::Guida() const {
    Node& hull = node();
    const Vec2 drive = joystick->direzione;
    // A centred stick gives no direction to look along, so the hull keeps its heading.
    if (drive != Vec2::zero()) {
        direzione->setRotation(Quat::lookRotation({drive, hull.position().z}, Vec3::back()));
        // The limit is per physics step: a potenzaSterzo of 0.05 allows 5 degrees each step.
        hull.setRotation(
            rotateTowards(hull.rotation(), direzione->rotation(), potenzaSterzo * kDegreesPerSteering));
    }
    // Pushes along the hull, not the stick, so the tank curves into a new direction; a half-tilted
    // stick gives half the force.
    myRigidbody->addForce(hull.forward().xy() * drive.length() * accelerazione);

    const Vec3 aim{joystickSparo->direzione, torretta->position().z};
    torretta->setUp(slerp(torretta->up(), aim, potenzaGirataTorretta));

    if (myRigidbody->speed() > velocitaMassima)
        myRigidbody->setVelocity(clampLength(myRigidbody->velocity(), velocitaMassima));
}

void Tank::AggiornaSparo() {
    if (!isShooting) return;
    timerSparo += Time::delta();
    if (timerSparo < sogliaSparo) return;
    Spara();
    // The surplus is dropped: with a threshold of 0.5 s and frames of 0.2 s, it fires every 0.6 s.
    timerSparo = 0;
}

void Tank::AggiornaMotore() const {
    const float effort = myRigidbody->speed() * modificatoreVolumeMotore;
    const float share = Time::delta() * lerpVolumeMotore;
    motore->setVolume(lerp(motore->volume(), effort, share));
    motore->setPitch(lerp(motore->pitch(), 1 + kEnginePitchRise * effort, share));
}

void Tank::SchivaCPU() {
    const Vec3 here = node().position();
    const std::vector<Ref<Node>>& shells = poolSystemProiettiliAvversari->oggettiPool;
    // Takes the first active shell in pool order that is within range, which need not be the
    // closest.
    const auto threat = std::ranges::find_if(shells, [&](const Ref<Node>& shell) {
        return shell->isActive() && distance(shell->position().xy(), here.xy()) < sogliaSchivataProiettile;
    });
    proiettilePiuVicino = threat == shells.end() ? Ref<Node>() : *threat;
    // Full tilt straight away from the shell: one 2 units above gives (0, -1). With no threat the
    // last direction stands.
    if (proiettilePiuVicino) joystick->direzione = (here - proiettilePiuVicino->position()).normalized().xy();
}

void Tank::MiraCPU() {
    // Aims ahead by red's stick rather than its speed: at difficulty 0.8, a stick held fully right
    // moves the aim 1.2 units right, whatever the distance.
    const float lead = kLeadAtFullStrength * controllerTank->difficoltaCalcolata;
    const Vec3 target =
        nemico->node().position() + Vec3(controllerTank->tankRosso->joystick->direzione * lead);
    joystickSparo->direzione = (target - node().position()).normalized().xy();
    isShooting = true;
}

}  // namespace brenvale::tanks
