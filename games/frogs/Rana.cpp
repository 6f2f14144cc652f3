/*
 * Moves a frog through its cycle of sitting, jumping, falling in and coming back. Salta checks
 * whether a jump is allowed and starts the Salto routine, which casts ahead once and ends either
 * on a pad or in Muori; Muori starts Ritorno, which brings the frog back with a jump of its own.
 * The flags isJumping and isMorto keep these routines from overlapping, and salto_ lets a fall
 * stop a jump midway. Collisions and the computer's decisions enter through the same methods as a
 * tap.
 */
#include "games/frogs/Rana.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/Physics2D.h"
#include "games/frogs/layout.h"

namespace brenvale::frogs {
namespace {

constexpr float kRedPitch = 1.1F;
constexpr float kBluePitch = 0.9F;
constexpr float kPitchSpread = 0.05F;
// A rotazione of 0.5 turns the pad by 50 degrees a second.
constexpr float kDegreesPerUnit = 100;
/// A pad bounces as the frog leaves it.
constexpr float kPadBounce = 1.1F;
constexpr float kPadBounceSeconds = 0.2F;
constexpr float kSinkSeconds = 0.3F;
constexpr float kAwaySeconds = 1;
constexpr float kBumpSeconds = 0.1F;
/// The sound channel of a bump in the air.
constexpr int kBumpChannel = 5;
constexpr float kBurstSize = 1;
constexpr int kBurstOrder = 100;
/// Points for eating each kind of insect.
constexpr int kFlyPoints = 1;
constexpr int kDragonflyPoints = 5;
/// The computer's pace varies by this share either way.
constexpr float kPaceSpread = 0.1F;

}  // namespace

// The match opens as if after a fall: the frog waits out of play and jumps in through Ritorno, but
// loses no point because Muori is not called.
void Rana::onFirstFrame() {
    ColoraRana();
    isMorto = true;
    node().setPosition(posizioneNascostaSpawn->position());
    startRoutine(Ritorno());
    ImpostaSogliaCPU();
    if (cpu) raggioRana = 1;
}

void Rana::ColoraRana() const {
    for (const Ref<SpriteRenderer>& part : partiDaColorare)
        part->setColor(IsRosso(giocatore) ? coloreRosso : coloreBlu);
}

// Drawn again for each look, so the rhythm is uneven: a base of 2 seconds gives 1.8 to 2.2.
void Rana::ImpostaSogliaCPU() {
    sogliaAzioneCPU = controller->valoreSogliaCPU.PrendiValore(controller->impostazioneDifficolta) *
                      Random::range(1 - kPaceSpread, 1 + kPaceSpread);
}

void Rana::Salta() {
    if (!controller->canTap || isMorto || isJumping) return;
    salto_ = startRoutine(Salto());
}

void Rana::Subisci() {
    subisciCollisione = true;
    // A second bump within the 0.1 seconds restarts the wait; otherwise the older routine would
    // clear the flag too early.
    subisci_.stop();
    subisci_ = startRoutine(FineSubisci());
}

Routine Rana::FineSubisci() {
    co_await seconds(kBumpSeconds);
    subisciCollisione = false;
}

Hit2D Rana::Lancia(LayerMask maschera) const {
    return Physics2D::circleCast(posizioneBocca->position().xy(), raggioRana, posizioneBocca->up().xy(),
                                 distanzaMassimaSalto, maschera);
}

Routine Rana::Salto() {
    timerAttesa = 0;
    isJumping = true;
    Play(suoni, IsRosso(giocatore) ? kRedPitch : kBluePitch, kPitchSpread);
    animator->setTrigger(Pose::kSalta);
    // The animation is fitted to the jump's length: 0.3 seconds plays it at about 3.3 times normal
    // speed.
    animator->setSpeed(1 / velocitaSalto);
    scriptRotazione->isPlaying = false;
    // The spin changes direction with each jump.
    scriptRotazione->rotazione = -scriptRotazione->rotazione;
    if (ninfeaSopra) VelmoTween::Punch(ninfeaSopra, kPadScale * kPadBounce, kPadScale, kPadBounceSeconds);
    // From here onFrame no longer turns the pad that the frog has left.
    ninfeaSopra = {};

    // The target is settled at take-off; the frog flies to where the pad is at this moment.
    const Hit2D pad = Lancia(layerMaskNinfee);
    if (pad) {
        const Ref<Node> target = pad.collider->node();
        tweenSalto = VelmoTween::Muovi(node(), target->position().withZ(0), velocitaSalto);
        tweenSalto->SetCurvaAnimazione(curvaSalto);
        co_await seconds(velocitaSalto);
        animator->setTrigger(Pose::kAtterra);
        ninfeaSopra = target;
        animator->setSpeed(1);
        scriptRotazione->isPlaying = true;
        isJumping = false;
    } else {
        // With no pad in reach, the frog covers the full distance from its mouth and falls in
        // there.
        const Vec3 splash = posizioneBocca->position() + posizioneBocca->up() * distanzaMassimaSalto;
        tweenTuffo_ = VelmoTween::Muovi(node(), splash, velocitaSalto);
        tweenTuffo_->SetCurvaAnimazione(curvaSalto);
        co_await seconds(velocitaSalto);
        salto_ = {};  // This routine is ending: the fall need not stop it.
        Muori();
    }
}

void Rana::Muori() {
    // A frog already in the water cannot lose a second point for the same fall.
    if (isMorto) return;
    // A bump can end a jump midway. Unless the routine and both moves were stopped, the frog would
    // still be drawn to its target and land there while sinking.
    salto_.stop();
    VelmoTween::Cancella(tweenSalto);
    VelmoTween::Cancella(tweenTuffo_);
    isJumping = false;
    controller->DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
    ninfeaSopra = {};
    isMorto = true;
    splashAcqua->play();
    VelmoTween::Scala(node(), 0, kSinkSeconds);
    Play(suonoSplash);
    startRoutine(Ritorno());
}

Routine Rana::Ritorno() {
    // Muori may be running inside a collision callback, so the collider is switched off a frame
    // later.
    co_await nextFrame();
    myCollider->setEnabled(false);
    co_await seconds(kAwaySeconds);
    // Cleared before the wait below, so that a bump in that frame can already make the frog jump.
    isMorto = false;
    // Restores the size that sinking took to zero. This relies on kSinkSeconds being shorter than
    // kAwaySeconds, or the sinking would go on shrinking the frog.
    node().setPosition(posizioneNascostaSpawn->position()).setLocalScale(Vec3::one());
    myCollider->setEnabled(true);
    node().setUp(IsRosso(giocatore) ? Vec3::up() : Vec3::down());
    // Ritorno starts the jump directly rather than through Salta, so the frog enters even while
    // canTap is false.
    co_await nextFrame();
    // The other frog may have landed on this one in that frame and knocked it into a jump already; a second
    // jump routine beside it would fight it for the frog.
    if (!isJumping) salto_ = startRoutine(Salto());
}

void Rana::onFrame() {
    if (ninfeaSopra) {
        const Vec3 degrees = scriptRotazione->rotazione * Time::delta() * kDegreesPerUnit;
        if (scriptRotazione->coordinateLocali) {
            ninfeaSopra->rotateLocal(degrees);
        } else {
            ninfeaSopra->rotateWorld(degrees);
        }
    }
    if (cpu) AggiornaCPU();
}

void Rana::AggiornaCPU() {
    timerAzioneCPU += Time::delta();
    timerAttesa += Time::delta();
    if (timerAzioneCPU <= sogliaAzioneCPU) return;
    // With no pace at all the computer looks every frame.
    timerAzioneCPU = sogliaAzioneCPU > 0 ? std::fmod(timerAzioneCPU, sogliaAzioneCPU) : 0;
    ImpostaSogliaCPU();
    const bool insetto = static_cast<bool>(Lancia(layerMaskInsetti));
    const bool ninfea = static_cast<bool>(Lancia(layerMaskNinfee));
    // A pad is required even with an insect in line, since a jump without one ends in the water.
    // With a pad but no insect, the frog waits until sogliaAttesa has passed since its last jump.
    if (ninfea && (insetto || timerAttesa >= sogliaAttesa)) Salta();
}

void Rana::onTriggerBegin2D(const Contact2D& contact) {
    Node& other = contact.collider->node();
    if (other.hasTag(kFlyTag) || other.hasTag(kDragonflyTag)) {
        Play(suoniSlurp);
        // Switching the insect off is also what tells the controller that its spawn point is free.
        other.setActive(false);
        controller->AumentaPunteggioGiocatore(giocatore,
                                              other.hasTag(kFlyTag) ? kFlyPoints : kDragonflyPoints);
    }
    if (subisciCollisione || !other.hasTag(kFrogTag)) return;
    if (const Ref<Rana> altra = other.get<Rana>()) Scontro(*altra);
}

void Rana::Scontro(Rana& altra) {
    // Marks the other frog first, so its own callback for this meeting does not handle the bump
    // again.
    altra.Subisci();
    const Vec3 middle = (node().position() + altra.node().position()) / 2;
    if (isJumping && altra.isJumping) {
        Play(suonoCapocciata, 1, 0, 1, kBumpChannel, /*waitForComplete=*/false, /*playOnEmptyChannel=*/false);
        VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::RadialePiccolo, middle, kBurstSize,
                                                    kBurstOrder);
        // Both frogs fall and each loses a point.
        Muori();
        altra.Muori();
    } else if (isJumping != altra.isJumping) {
        Rana& jumper = isJumping ? *this : altra;
        Rana& seated = isJumping ? altra : *this;
        // The turn must come before the jump, which is cast along the frog's up axis: the seated
        // frog is knocked the way the jumper was flying.
        seated.node().setUp(jumper.node().up());
        seated.Salta();
        VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::RadialePiccolo, middle, kBurstSize,
                                                    kBurstOrder);
    }
}

}  // namespace brenvale::frogs
