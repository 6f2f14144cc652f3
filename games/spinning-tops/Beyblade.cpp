/*
 * Drives one top through steering, clashing, falling and coming back. A start-up routine looks up
 * the body and opens the gate for the physics steps, which add thrust and the pull to the middle.
 * Muori and Rinasci form a loop: the controller calls the first when the top leaves the arena, and
 * a delayed call on the top's node leads to the second. Both keep morto and the collider in step,
 * since steps and clashes check that flag.
 */
#include "games/spinning-tops/Beyblade.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/match/Cooldown.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Contact3D.h"
#include "games/spinning-tops/ControllerBeyBlade.h"

namespace brenvale::spinning_tops {
namespace {

/// The pull and the clash grow with the distance from the middle: they are this many times stronger per unit
/// of distance at kFarOut than at the middle.
constexpr float kFarOut = 2;
constexpr float kPullFarOut = 1.7F;
constexpr float kClashFarOut = 1.5F;
/// A top that is not faster than the other by this much in world units a second counts as the faster.
constexpr float kPariVelocita = 0.01F;
/// The slower top is pushed from once to twice as hard, by the difference of the speeds.
constexpr float kMinClashFactor = 1;
constexpr float kMaxClashFactor = 2;
constexpr float kClashBurstSize = 0.08F;
constexpr int kClashBurstOrder = 10;
constexpr float kClashRandomPitch = 0.1F;
constexpr int kClashChannel = 0;

// A fall, in seconds of scaled time.
constexpr float kFallSeconds = 1.5F;
constexpr float kFallenScale = 0.2F;
constexpr float kFallenTrailWidth = 0.1F;
constexpr float kTrailStopsAfter = 1.2F;
// A comeback.
constexpr float kComebackTrailWidth = 0.8F;
constexpr float kTrailStartsAfter = 0.3F;
constexpr float kPunchScale = 1.2F;
constexpr float kPunchSeconds = 0.3F;
/// After the countdown, before the computer first steers.
constexpr float kFirstDrawAfter = 1;

}  // namespace

void Beyblade::onFirstFrame() {
    startRoutine(Inizio());
}

Routine Beyblade::Inizio() {
    co_await nextFrame();
    // Zero keeps the computer's top from thrusting through the countdown, because no random value
    // falls below it.
    difficolta = 0;
    inizializzato = true;
    myRigidbody = node().get<Body3D>();
    co_await seconds(controller->controller->cooldown->GetDurataComplessiva());
    co_await seconds(kFirstDrawAfter);
    difficolta = PescaDifficolta();
}

float Beyblade::PescaDifficolta() const {
    const Vec2 intervallo = controller->PrendiIntervalloDifficolta();
    return Random::range(intervallo.x, intervallo.y);
}

Vec3 Beyblade::Direzione() {
    if (!CPU) {
        const Vec2 stick = joystick->direzione;
        return {stick.x, 0, stick.y};
    }
    direzioneCPU = Vec3::zero();
    const Beyblade& rosso = *controller->giocatoreSUD;
    // At 0.3 the computer thrusts in about three steps out of ten. The offset is clamped, not
    // normalized: two units away gives full thrust, 0.4 away only 0.4.
    if (Random::value() < difficolta && !rosso.morto) {
        direzioneCPU = clampLength(rosso.node().position() - node().position(), 1);
    }
    return direzioneCPU;
}

void Beyblade::onPhysicsStep() {
    if (morto || !controller->canTap || !inizializzato) return;
    myRigidbody->addForce(Direzione() * velocita, ForceMode::Acceleration);
    const Vec3 posizione = myRigidbody->position();
    // The offset itself scales the force, so the pull grows faster than the distance: with
    // potenzaAttrazioneCentro at 10 it is 13.5 at distance 1 and 34 at distance 2.
    const float crescita = VelmoFramework::Remap(posizione.length(), 0, kFarOut, 1, kPullFarOut);
    myRigidbody->addForce(-posizione * potenzaAttrazioneCentro * crescita);
    if (myRigidbody->speed() > velocitaMassima) {
        myRigidbody->setVelocity(myRigidbody->velocity().normalized() * velocitaMassima);
    }
}

void Beyblade::onFrame() {
    if (!spriteRotazione) return;
    // About the world's up axis through the top, whichever way the picture is laid.
    const float verso = IsBlu(giocatore) ? 1.F : -1.F;
    const Quat giro = Quat::fromEuler({0, verso * velocitaRotazione * Time::delta(), 0});
    const Vec3 perno = node().position();
    // The offset from the pivot turns too, so a picture set off the top's middle circles it.
    spriteRotazione->setPosition(perno + giro * (spriteRotazione->position() - perno));
    spriteRotazione->setRotation(giro * spriteRotazione->rotation());
}

void Beyblade::onCollisionBegin3D(const Contact3D& contact) {
    if (morto) return;
    if (CPU && controller->canTap) difficolta = PescaDifficolta();
    if (!contact.body || !myRigidbody) return;
    const float propria = myRigidbody->speed();
    const float altrui = contact.body->speed();
    // Leaves the burst and the clang to the faster top. At speeds 3 and 3.005 both tops pass, so
    // an even clash still has its effect.
    if (altrui < propria + kPariVelocita) {
        VFXManager::Instance()->Esplosione(TipoImpatto::Radiale, contact.point, Vec3::up(), Vec3::forward(),
                                           Color::black(), kClashBurstSize, kClashBurstOrder);
        Play(controller->suoniClang, 1, kClashRandomPitch, 1, kClashChannel, /*waitForComplete=*/true,
             /*playOnEmptyChannel=*/true);
    }
    const Vec3 posizione = myRigidbody->position();
    // Each top pushes only itself. At 3 against 4.5 the slower one's factor is 1.5; the faster
    // one's difference is negative and is raised to 1.
    const float spinta = std::clamp(altrui - propria, kMinClashFactor, kMaxClashFactor);
    const float crescita = VelmoFramework::Remap(posizione.length(), 0, kFarOut, 1, kClashFarOut);
    myRigidbody->addForce((posizione - contact.body->position()) * potenzaCollisione * spinta * crescita);
}

void Beyblade::Muori() {
    const Ref<Node> self = node();
    // Must come before the new tweens. A trail start still pending from a comeback would otherwise
    // switch the trail on during the fall.
    VelmoTween::Cancella(self);
    morto = true;
    collisore->setEnabled(false);
    VelmoTween::Scala(self, kFallenScale, kFallSeconds)->SetCurvaAnimazione(curvaCaduta);
    VelmoTween::Valore(self, trailRenderer->startWidth(), kFallenTrailWidth, kFallSeconds)
        ->SetOnUpdate([trail = trailRenderer](float larghezza) { trail->setStartWidth(larghezza); });
    // The trail stays off from 1.2 to 1.8 seconds after the fall begins, so the jump back to the
    // middle at 1.5 draws no streak.
    VelmoTween::DelayedCall(self, [trail = trailRenderer] { trail->setEmitting(false); }, kTrailStopsAfter);
    VelmoTween::DelayedCall(self, callback(this, &Beyblade::Rinasci), kFallSeconds);
    controller->AumentaPunteggioGiocatore(Inverso(giocatore), 1, /*chiamaCallbackVittoriaAutomatica=*/true,
                                          {}, 0, TipoCalcoloDifficolta::Elastico);
}

void Beyblade::Rinasci() {
    // After the deciding point the top stays fallen, with its collider off.
    if (controller->vinto) return;
    const Ref<Node> self = node();
    collisore->setEnabled(true);
    difficolta = PescaDifficolta();
    VelmoTween::Cancella(self);
    morto = false;
    self->setPosition(Vec3::zero()).scaled(1);
    trailRenderer->setStartWidth(kComebackTrailWidth);
    VelmoTween::DelayedCall(self, [trail = trailRenderer] { trail->setEmitting(true); }, kTrailStartsAfter);
    VelmoTween::Punch(self, kPunchScale, 1, kPunchSeconds);
}

}  // namespace brenvale::spinning_tops
