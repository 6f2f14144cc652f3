/*
 * Moves a beetle by its stick, whether a player or the computer sets it. While play is open, the
 * computer's side first writes its stick, then the shared movement code turns the body and sets
 * its velocity. The walking state, footsteps, ball contact and head are updated on each frame,
 * open or not. The contact found in one frame slows the movement of the next.
 */
#include "games/dung-beetles/Stercorario.h"

#include <cmath>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/Time.h"
#include "games/dung-beetles/ControllerStercorari.h"
#include "games/dung-beetles/PallinaLetame.h"
#include "games/dung-beetles/WaypontStercorari.h"
#include "games/dung-beetles/layout.h"

namespace brenvale::dung_beetles {
namespace {

/// Blue's footsteps' pitch, as a factor of the recorded one: a little lower, so that the two beetles sound
/// apart.
constexpr float kIntonazioneBlu = 0.95F;

/// The head's angle in degrees, 0 to 360, held within `massimo` of 0 either way.
float limitaAngolo(float z, float massimo) {
    // The double fmod brings negative angles into 0 to 360 before the side is chosen: with massimo
    // 12, -30 becomes 330 and returns 348, while 90 returns 12.
    z = std::fmod(std::fmod(z, 360.F) + 360.F, 360.F);
    if (z >= massimo && z < 180) return massimo;
    if (z > 180 && z <= 360 - massimo) return 360 - massimo;
    return z;
}

}  // namespace

void Stercorario::onFirstFrame() {
    if (IsBlu(giocatore)) suonoPassi->setPitch(kIntonazioneBlu);
    suonoPassi->play();
    posizioneIniziale = node().position();
    rotazioneIniziale = node().rotation();
    // Kept apart because AggiornaCPU overwrites velocitaMovimento each frame; scaling the live
    // value would compound the strength.
    velocitaIniziale = velocitaMovimento;
    Resetta();
}

void Stercorario::Resetta() {
    myRigid->setPosition(posizioneIniziale.xy());
    VelmoTween::Punch(node(), 1.2F, 1, 0.3F);
    node().setRotation(rotazioneIniziale);
    timerFollia =
        lerp(intervalloFrequenzaFollia.x, intervalloFrequenzaFollia.y, controller->difficoltaCalcolata);
}

void Stercorario::onFrame() {
    deltaTime = Time::delta();
    if (controller->canTap) {
        if (controller->GiocaCPU(giocatore)) AggiornaCPU();
        Muovi();
    }
    const float velocita = myRigid->velocity().length();
    isWalking = velocita > sogliaFermo;
    suonoPassi->setVolume(velocita / velocitaMassimaPassi * volumePassiMassimo);
    const PallinaLetame& letame = *controller->letame;
    const float raggio =
        lerp(letame.intervalloCollider.x, letame.intervalloCollider.y, letame.percentualeIngrandimento);
    isToccandoSterco =
        distance(node().position().xy(), letame.node().position().xy()) < raggio - scartoDistanzaLetame;
    GiraTesta();
    animator->setBool(Pose::kIsWalking, isWalking);
}

void Stercorario::AggiornaCPU() {
    velocitaMovimento = velocitaIniziale * controller->difficoltaCalcolata;
    // During a detour neither the goal heading nor the countdown runs, so the random direction
    // stands and no second detour starts.
    if (!isFolle) {
        direzioneCPU = (posizioneDaRaggiungere - node().position()).normalized();
        if (timerFollia > 0) {
            timerFollia -= deltaTime;
        } else {
            startRoutine(Follia());
        }
    }
    joystick->SetDirezione(direzioneCPU);
}

void Stercorario::Muovi() {
    const Vec2 d = joystick->direzione;
    // A centred stick gives no direction to look along, so the facing is kept and the zero length
    // below stops the beetle.
    if (d != Vec2{}) {
        const Quat verso = Quat::lookRotation(Vec3::forward(), Vec3(d.x, d.y, 0));
        node().setRotation(slerp(node().rotation(), verso, deltaTime * velocitaLerpRotazione));
    }
    // The speed follows the body's present up axis, not the stick, so a turning beetle walks a
    // curve. At speed 5, half deflection gives 2.5, or 2 while touching the ball.
    Vec2 velocita = node().up().xy() * velocitaMovimento * d.length();
    if (isToccandoSterco) velocita *= velocitaRidotta;
    myRigid->setVelocity(velocita);
}

void Stercorario::GiraTesta() const {
    const Vec3 verso = testa->position() - controller->letame->node().position();
    testa->setUp(slerp(testa->up(), Vec3(verso.xy()).normalized(), deltaTime * velocitaRotazioneTesta));
    // Limits the local angle, so the head's range is measured from its parent and turns with it.
    testa->setLocalEuler({0, 0, limitaAngolo(testa->localEuler().z, angoloRotazioneTestaMassimo)});
}

Routine Stercorario::Follia() {
    isFolle = true;
    direzioneCPU = Random::onUnitSphere();
    // Flattening shortens the vector, so detours differ in pace as well as heading: (0.6, 0, 0.8)
    // leaves a length of 0.6.
    direzioneCPU.z = 0;
    co_await seconds(
        lerp(intervalloDurataFollia.x, intervalloDurataFollia.y, controller->difficoltaCalcolataInversa));
    isFolle = false;
    timerFollia =
        lerp(intervalloFrequenzaFollia.x, intervalloFrequenzaFollia.y, controller->difficoltaCalcolata);
}

void Stercorario::onTriggerStay2D(const Contact2D& contact) {
    if (!controller->GiocaCPU(giocatore) || !controller->canTap) return;
    // The goal outlasts the zone: it holds after the beetle leaves, until another zone replaces
    // it.
    if (const Ref<WaypontStercorari> zona = contact.collider->node().get<WaypontStercorari>())
        posizioneDaRaggiungere = zona->posizione->position();
}

}  // namespace brenvale::dung_beetles
