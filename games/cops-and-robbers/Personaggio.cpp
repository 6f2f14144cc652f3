/*
 * Moves a character by pushing its body and draws the picture from what comes of it. Corri stores
 * the heading and adds force, onPhysicsStep cuts the speed to the limit, and onFrame reads the
 * speed that is left to turn the picture and pace the run clip. Letting go clears isRunning but
 * not direzione, so the picture goes on facing the last heading.
 */
#include "games/cops-and-robbers/Personaggio.h"

#include <algorithm>

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/physics2d/Contact2D.h"
#include "games/cops-and-robbers/layout.h"

namespace brenvale::cops_and_robbers {
namespace {

/// A shorter direction counts as a thumb at rest.
constexpr float kRunningThreshold = 0.02F;
/// The push is half as strong again as the field says.
constexpr float kPushFactor = 1.5F;
/// The run clip's pace at rest and at top speed.
constexpr float kSlowestPace = 0.3F;
constexpr float kFastestPace = 3;
constexpr float kCrossFadeSeconds = 0.1F;

}  // namespace

void Personaggio::Corri(Vec2 verso) {
    direzione = verso;
    // A shorter direction leaves the flag as it was instead of clearing it; ending a run is left
    // to calls such as Fermati.
    if (verso.length() > kRunningThreshold) isRunning = true;
    body->addForce(verso * modificatoreVelocita * velocitaCorsa * kPushFactor);
}

void Personaggio::ImpostaDirezione() {
    direzione = IsRosso(giocatore) ? Vec2::up() : Vec2::down();
}

void Personaggio::Resetta() {
    node().setPosition(posizioneIniziale);
    ImpostaDirezione();
    isRunning = false;
}

void Personaggio::Colora() const {
    for (const Ref<SpriteRenderer>& parte : partiDaColorare)
        parte->setColor(IsBlu(giocatore) ? coloreBlu : coloreRosso);
}

void Personaggio::onFirstFrame() {
    animazione->add(animazioneIdle).add(animazioneCorsa);
    nomeAnimazioneCorsa = animazioneCorsa.name();
    if (!body) body = node().get<Body2D>();
    animazione->play();
    posizioneIniziale = node().position();
    ImpostaDirezione();
}

void Personaggio::onPhysicsStep() {
    const float massima = velocitaMassima * modificatoreVelocita;
    if (body->speed() >= massima) body->setVelocity(body->velocity().normalized() * massima);
}

void Personaggio::onFrame() {
    velocitaAttuale = body->speed();
    // A zero direction gives nothing to look along, so the picture keeps its last turn.
    if (direzione != Vec2::zero()) {
        const Quat verso = Quat::lookRotation(Vec3::forward(), Vec3(direzione));
        // The share is capped at 1 so that a long frame cannot turn past the heading: at 60 frames
        // a second a rate of 100 gives 1.67, so the picture gets there at once.
        mesh->setRotation(slerp(mesh->rotation(), verso, std::min(1.F, Time::delta() * lerpRotazione)));
    }
    Anima();
}

void Personaggio::Anima() {
    // The pace follows the real speed, not the stick: half of velocitaMassima gives 1.65.
    animazione->setClipSpeed(nomeAnimazioneCorsa, VelmoFramework::Remap(velocitaAttuale, 0, velocitaMassima,
                                                                        kSlowestPace, kFastestPace));
    animazione->setDefaultClip(isRunning ? animazioneCorsa.name() : animazioneIdle.name());
    animazione->play();
    animazione->crossFade(nomeAnimazioneCorsa, kCrossFadeSeconds);
}

void Personaggio::onTriggerBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (!altro.hasTag(kShoveTag)) return;
    const Vec2 via = (node().position() - altro.position()).xy().normalized();
    body->addForce(via * potenzaSpallata, ForceMode::Impulse);
}

}  // namespace brenvale::cops_and_robbers
