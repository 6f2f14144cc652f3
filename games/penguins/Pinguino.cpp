/*
 * Turns steering, contacts and the fall into a penguin's movement, pose and sound. The stick's
 * calls or the computer set a velocity and a state, onPhysicsStep caps the speed, and onFrame
 * reads the body's resulting speed to choose stillness, heading and sounds. Touching the hole
 * hands control to Caduta and then to Ritorno, which move the node by tweens while canTap is off.
 * The body's type has to change along with them, because velocities are for the dynamic body and
 * tweens for the other two types.
 */
#include "games/penguins/Pinguino.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/penguins/PescePinguni.h"

namespace brenvale::penguins {
namespace {

constexpr Vec3 kShadowOffset{0.3F, 0};
constexpr Vec3 kFlatTrail{1, 0, 1};
constexpr float kTrailSeconds = 0.3F;
constexpr float kQuickFade = 0.2F;
constexpr float kSlowFade = 0.4F;
constexpr float kGulpPitchSpread = 0.03F;

constexpr float kFastestObstacle = 2;  // A bump against anything faster is silent.
constexpr float kBumpPitchSpread = 0.06F;
constexpr float kBumpedSlidePitch = 0.85F;
constexpr float kBurstSize = 0.4F;
constexpr int kBurstOrder = 100;
constexpr float kTrailRegrowSeconds = 0.5F;

constexpr Vec3 kBrink{-1.5F, 0};  // From the middle of the hole.
constexpr float kSlipSeconds = 0.2F;
constexpr float kFallBeat = 0.4F;
constexpr float kSinkSeconds = 0.75F;
constexpr float kReturnDistance = 15;
constexpr float kAwaySeconds = 2;
constexpr float kWalkBackSeconds = 2;

}  // namespace

void Pinguino::onFirstFrame() {
    Colora();
    SetFermo(true);
    SetStato(Stato::Camminata);
    // Ritorno walks back to this point, so the penguin must stand at its start before its first
    // frame.
    posizionePartenza = node().position();
}

void Pinguino::Colora() const {
    for (const Ref<SpriteRenderer>& part : partiDaColorare)
        part->setColor(IsBlu(giocatore) ? coloreBlu : coloreRosso);
}

// The controller must be set by now, because the computer's first wait is drawn from its
// difficulty.
void Pinguino::Inizializza(bool cpu) {
    canTap = true;
    CPU = cpu;
    CalcolaSogliaAzioneCPU();
}

void Pinguino::Blocca() {
    Ferma();
    canTap = false;
    SetStato(Stato::Camminata);
    SetFermo(true);
}

void Pinguino::Ferma() const {
    // During a fall the body is kinematic and during the return it is static; tweens carry it
    // then, so there is no velocity to clear.
    if (myRigid->isDynamic()) myRigid->setVelocity({});
}

void Pinguino::OnJoystickPress() {
    if (canTap) SetStato(Stato::Camminata);
}

void Pinguino::OnJoystickKeep(Vec2 direzione) const {
    // The frame time makes this overshoot on purpose of the cap: with a speed of 900, a full push
    // gives 15 at 60 frames a second and 6.25 at 144, and onPhysicsStep cuts both to 6.2.
    if (canTap) myRigid->setVelocity(direzione * Time::delta() * velocitaCamminata);
}

void Pinguino::OnJoystickRelease() {
    // A penguin at rest has no direction to slide in, so letting go then leaves it on its feet.
    if (!canTap || isFermo) return;
    SetStato(Stato::Scivolata);
    // Keeps the direction of the walk and replaces its speed.
    myRigid->setVelocity(myRigid->velocity().normalized() * velocitaScivolata);
}

void Pinguino::SetStato(Stato nuovo) {
    stato = nuovo;
    const bool sliding = IsModalitaScivolata();
    animator->setBool(Pose::kIsModalitaScivolata, sliding);
    animator->setBool(Pose::kIsModalitaCamminata, !sliding);
    const PhysicsMaterial material = sliding ? materialeScivolata : materialeCamminata;
    collisore->setMaterial(material);
    myRigid->setMaterial(material);
    scia->setEmitting(sliding);
    ScalaScia(sliding ? Vec3::one() : kFlatTrail, kTrailSeconds);
}

// Returns the new tween so that a caller can still set its starting value, as the bump does.
Tween& Pinguino::ScalaScia(Vec3 scala, float durata) const {
    // Removed here, since of two made in one frame that each cancel their like, the older would win.
    VelmoTween::Cancella(pernoScia, TipoTween::Scala);
    return *VelmoTween::Scala(pernoScia, scala, durata);
}

void Pinguino::SetFermo(bool fermo) {
    isFermo = fermo;
    if (fermo != wasFermo) animator->setBool(Pose::kIsFermo, fermo);
    wasFermo = fermo;
}

void Pinguino::onPhysicsStep() {
    const float cap = IsModalitaScivolata() ? velocitaMassimaScivolata : velocitaMassimaCamminata;
    if (myRigid->speed() > cap) myRigid->setVelocity(clampLength(myRigid->velocity(), cap));
}

void Pinguino::onFrame() {
    if (CPU) AggiornaCPU();
    // On the way back tweens move a static body, whose speed would read as still and would fade
    // out the footsteps that Ritorno has started.
    if (!isRinascendo) SeguiMovimento();
    // Eases the pitch back after a bump. At 60 frames a second each frame closes a sixtieth of the
    // gap, so 0.85 becomes 0.8525 after the first.
    if (audioScivolata->pitch() != 1)
        audioScivolata->setPitch(lerp(audioScivolata->pitch(), 1.F, Time::delta()));
}

void Pinguino::SeguiMovimento() {
    const float speed = myRigid->speed();
    const bool moving = speed > sogliaFermo;
    SetFermo(speed < sogliaFermo);
    if (moving) RuotaVersoDirezione();

    if (moving && IsModalitaCamminata()) {
        FadeInCamminata(kSlowFade);
    } else {
        FadeOutCamminata(kQuickFade);
    }
    if (moving && IsModalitaScivolata()) {
        FadeInScivolata(kSlowFade);
    } else {
        FadeOutScivolata(kSlowFade);
    }
}

void Pinguino::RuotaVersoDirezione() const {
    const bool steered = IsModalitaCamminata() && !CPU && joystick->isPremuto;
    // On foot the body faces where the stick points, even if a collision bends its path. In a
    // slide, and for the computer, it faces the real movement.
    const Vec3 heading = -(steered ? joystick->direzione : myRigid->velocity());
    pernoRotazione->setUp(slerp(pernoRotazione->up(), heading, Time::delta() * velocitaLerpRotazione));
}

void Pinguino::onLateFrame() {
    // Set in world space after the frame's movement, so the shadow falls to the same side however
    // the body turns.
    ombra->setPosition(corpo->position() + kShadowOffset);
}

void Pinguino::onTriggerBegin2D(const Contact2D& contact) {
    if (contact.collider->node().hasTag(kHoleTag)) Cadi();
}

// Uses the stay event because a fish may land on a penguin that already touches it: the begin
// event would then have passed before the fish became edible.
void Pinguino::onTriggerStay2D(const Contact2D& contact) {
    if (!contact.collider->node().hasTag(kFishTag)) return;
    const Ref<PescePinguni> fish = contact.collider->node().get<PescePinguni>();
    if (!fish || !fish->isEdibile) return;
    fish->Preso();
    Play(suoniPescePreso, 1, kGulpPitchSpread);
    // After the match is won the fish is still eaten, but it adds no point.
    if (!controller->vinto) controller->AumentaPunteggioGiocatore(giocatore);
}

void Pinguino::onCollisionBegin2D(const Contact2D& contact) {
    if (!IsModalitaScivolata()) return;
    // An obstacle without a body counts as standing still, so it gives the full bump.
    if (!contact.body || contact.body->speed() <= kFastestObstacle) {
        Play(suoniRimbalzo, 1, kBumpPitchSpread);
        VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, contact.point, kBurstSize,
                                                    kBurstOrder);
        audioScivolata->setPitch(kBumpedSlidePitch);
    }
    // The old track would bend sharply at the bounce, so it is dropped and grows again from
    // nothing, after a silent bump too.
    scia->clear();
    ScalaScia(Vec3::one(), kTrailRegrowSeconds).SetFrom(kFlatTrail);
}

void Pinguino::Cadi() {
    if (!isCadendo) startRoutine(Caduta());
}

Routine Pinguino::Caduta() {
    const Vec3 hole = controller->spruzzoBuco->node().position();
    isCadendo = true;
    canTap = false;
    myRigid->setKinematic().setVelocity({});
    SetStato(Stato::Scivolata);
    // SetStato has just begun to widen the trail for a slide; this replaces that tween, since the
    // penguin is not sliding away.
    ScalaScia(kFlatTrail, kTrailSeconds);
    VelmoTween::Muovi(node(), hole + kBrink, kSlipSeconds);
    co_await seconds(kFallBeat);

    myCollider->setEnabled(false);
    Play(suoniCaduta);
    animator->setBool(Pose::kIsCadendo, true);
    // Sinking takes 0.75 seconds and the two beats that follow take 0.8, so the penguin is under
    // before Rinasci moves it.
    tweenCaduta_ = VelmoTween::Muovi(node(), hole, kSinkSeconds);
    VelmoTween::Scala(node(), 0, kSinkSeconds);
    co_await seconds(kFallBeat);

    Play(suoniSplash);
    controller->spruzzoBuco->play();
    co_await seconds(kFallBeat);

    animator->setBool(Pose::kIsCadendo, false);
    Rinasci();
    isCadendo = false;
}

void Pinguino::Rinasci() {
    if (!isRinascendo) startRoutine(Ritorno());
}

Routine Pinguino::Ritorno() {
    isRinascendo = true;
    canTap = false;
    // A sink still under way would drag the node back to the hole after it has been moved.
    VelmoTween::Cancella(tweenCaduta_);
    MettiDietroAlCampo();
    co_await nextFrame();

    FadeInCamminata(kAwaySeconds + kWalkBackSeconds);
    myRigid->setType(BodyType::Static);
    // Set directly, because SetFermo follows the body's speed and a tweened walk has none.
    animator->setBool(Pose::kIsFermo, false);
    scia->clear();
    SetStato(Stato::Camminata);
    co_await seconds(kAwaySeconds);

    myCollider->setEnabled(true);
    VelmoTween::Muovi(node(), posizionePartenza, kWalkBackSeconds);
    co_await seconds(kWalkBackSeconds);

    animator->setBool(Pose::kIsFermo, true);
    myRigid->setType(BodyType::Dynamic);
    FadeOutCamminata(kQuickFade);
    isRinascendo = false;
    canTap = !controller->vinto;  // The match may have ended meanwhile.
    // Comes after the body is dynamic again, since Ferma skips any other type. It also makes the
    // computer wait its full time before it picks a new fish.
    TogliBersaglio();
}

void Pinguino::MettiDietroAlCampo() const {
    // For red, a start at -12.5 gives -27.5, beyond the field's edge at -20, so the jump from the
    // hole is out of sight.
    const Vec3 behind = IsBlu(giocatore) ? Vec3::up() : Vec3::down();
    scia->clear();
    node().setPosition(posizionePartenza + behind * kReturnDistance).setLocalScale(Vec3::one());
    // The pivot points against the direction of travel, so this turns the penguin towards the
    // middle.
    pernoRotazione->setUp(behind);
}

}  // namespace brenvale::penguins
