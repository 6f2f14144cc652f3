/*
 * Runs the pinball match: gravity, shadow, goals, serves and the computer's flippers. `onFrame`
 * stores the ball's position first, because the shadow and the goal check both work from it, while
 * `onPhysicsStep` reads the body directly. A goal passes through `Punto` to `ResettaPallina`.
 * Goals and the computer's play wait for `canTap`; gravity and the shadow do not.
 */
#include "games/pinball/ControllerPinball.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::pinball {
namespace {

constexpr float kGravityScale = 2;
constexpr float kLongestShadow = 0.2F;
constexpr float kLongestShadowAt = 5;
constexpr float kTrailDelay = 0.1F;  // So that the trail does not draw the jump to the centre.
/// How far back from its line the ball must be before the computer lets go.
constexpr float kReleaseMargin = 0.25F;

float randomSign() {
    return Random::range(0, 2) == 0 ? -1 : 1;
}

}  // namespace

void ControllerPinball::Avvio() {
    ControllerLivello::Avvio();
    AppariBumper();
}

void ControllerPinball::Inizializza() {
    ControllerLivello::Inizializza();
    pallina->setKinematic(false);
}

void ControllerPinball::AppariBumper() {
    VelmoTween::DelayedCall(
        node(), [this] { TransizioneExtensionMethod::Appari(bumper); }, sogliaTimerBumper);
}

void ControllerPinball::PremiBraccio(int indice) {
    // An index outside 0 to 3 throws std::out_of_range; a negative one turns into a huge unsigned
    // number and is caught too.
    bracciPinball.at(static_cast<std::size_t>(indice))->AlzaBraccio();
}

void ControllerPinball::LasciaBraccio(int indice) {
    bracciPinball.at(static_cast<std::size_t>(indice))->AbbassaBraccio();
}

void ControllerPinball::Punto(Giocatore giocatore) {
    // A new ball is served only if the call returns false; on true the ball is left as it is.
    if (!AumentaPunteggioGiocatore(giocatore)) ResettaPallina();
}

void ControllerPinball::ResettaPallina() {
    Play(suonoPerso);
    const Ref<TrailRenderer> trail = pallina->node().get<TrailRenderer>();
    trail->setEmitting(false);
    VelmoTween::DelayedCall(node(), callback(trail, &TrailRenderer::setEmitting, true), kTrailDelay);
    // Serves along one of four diagonals at about 1.41 units a second. The gravity of the half
    // that the ball enters then takes over.
    pallina->setVelocity({randomSign(), randomSign()}).setPosition({});
}

void ControllerPinball::onFrame() {
    posizionePallina = pallina->position();
    // A negative scale turns gravity round, so the ball falls upward in the upper half. At exactly
    // 0 it falls down.
    pallina->setGravityScale(posizionePallina.y > 0 ? -kGravityScale : kGravityScale);
    MuoviOmbra();
    if (canTap) ControllaPorte();
}

void ControllerPinball::onPhysicsStep() {
    if (!CPU || !canTap) return;
    const Vec2 ball = pallina->position();
    const float line = limiteCPU->position().y;
    // Between the line and kReleaseMargin below it neither branch runs, so the flippers keep their
    // state and do not flutter. With the line at 8, that band reaches from 7.75 to 8.
    if (ball.y > line) {
        // The chance is drawn anew at each physics step, so the difficulty sets how soon the
        // computer reacts rather than whether it does. At 0.2 a step, it has flipped within five
        // steps about 67 times in 100.
        if (Random::value() < difficoltaCalcolata) PremiBraccio(ball.x > 0 ? kBluDestro : kBluSinistro);
    } else if (ball.y < line - kReleaseMargin) {
        LasciaBraccio(kBluSinistro);
        LasciaBraccio(kBluDestro);
    }
}

void ControllerPinball::MuoviOmbra() const {
    // At a height of 2.5, `along` is 7.5 / 10 = 0.75, which puts the shadow at 0.1. In the middle
    // of the table the offset is 0.
    const float along = inverseLerp(-kLongestShadowAt, kLongestShadowAt, posizionePallina.y);
    ombraPallina->setLocalPosition(
        ombraPallina->localPosition().withY(lerp(-kLongestShadow, kLongestShadow, along)));
}

void ControllerPinball::ControllaPorte() {
    const float line = limitePorta->position().y;
    if (posizionePallina.y > line)
        Punto(Giocatore::ROSSO);
    else if (posizionePallina.y < -line)
        Punto(Giocatore::BLU);
}

}  // namespace brenvale::pinball
