/*
 * Turns a wanted heading into motion, facing and animation for one player. Corri adds the force
 * and notes the heading; onPhysicsStep then caps the speed and holds defenders and keepers in
 * their zones, and onFrame turns the mesh and paces the run clip from the body's speed.
 * onFirstFrame stores the node's position as the one Resetta returns to, so place, role, side and
 * clips must be set before it runs.
 */
#include "games/football/GiocatoreCalcio.h"

#include "VelmoFramework/Scripts/foundations/Geometria.h"
#include "games/football/layout.h"

namespace brenvale::football {
namespace {

/// A stick leaned less than this leaves the player standing.
constexpr float kRunningThreshold = 0.02F;
/// A player as far from the ball as its top speed pushes half as hard again.
constexpr float kFarFromTheBall = 0.5F;
/// A defender goes no nearer the other goal than this, in world units from the halfway line.
constexpr float kDefendersLine = 1;
/// A keeper's strip: half its width, and its nearer and farther edges from the halfway line.
constexpr float kKeepersReach = 4;
constexpr float kKeepersLine = 16;
constexpr float kKeepersBackLine = 16.1F;
/// The run clip's pace: at rest, and added at top speed.
constexpr float kStandingPace = 0.3F;
constexpr float kPaceAtTopSpeed = 2.7F;
constexpr float kCrossFadeSeconds = 0.1F;

}  // namespace

void GiocatoreCalcio::onFirstFrame() {
    posizioneIniziale = node().position();
    direzione = DirezioneIniziale();
    if (IsPortiere()) {
        // The strip is only 0.1 deep, so a keeper moves sideways and hardly at all up or down the
        // pitch.
        areaPortiere = IsRosso(giocatore)
                           ? Box(-kKeepersReach, kKeepersReach, -kKeepersBackLine, -kKeepersLine)
                           : Box(-kKeepersReach, kKeepersReach, kKeepersLine, kKeepersBackLine);
        areaPortiere.Aggiorna();
    }
    animazione->add(animazioneIdle).add(animazioneCorsa);
    nomeAnimazioneCorsa = animazioneCorsa.name();
    animazione->play();
}

Vec2 GiocatoreCalcio::DirezioneIniziale() const {
    return IsRosso(giocatore) ? Vec2::up() : Vec2::down();
}

void GiocatoreCalcio::CambiaMagliette() const {
    const Color colore = IsRosso(giocatore) ? coloreRosso : coloreBlu;
    for (const Ref<SpriteRenderer>& parte : {maglietta, scarpaDX, scarpaSX}) {
        if (parte) parte->setColor(colore);
    }
}

float GiocatoreCalcio::DistanzaPalla() const {
    return distance(node().position().xy(), squadra->controller->palla->position().xy());
}

void GiocatoreCalcio::Corri(Vec2 verso) {
    const ControllerCalcio& match = *squadra->controller;
    // The computer's heading is brought to length 1 first, so difficoltaCalcolata alone sets its
    // strength; a human's keeps its length, so half a lean pushes half as hard.
    if (match.GiocaCPU(squadra->giocatore)) verso = verso.normalized() * match.difficoltaCalcolata;
    direzione = verso;
    if (verso.length() > kRunningThreshold) isRunning = true;
    // With a top speed of 7.5 and the ball 15 away this is 1 + 0.5 * 15 / 7.5 = 2, twice the push.
    const float spinta = 1 + kFarFromTheBall * DistanzaPalla() / VelocitaMassimaGiocatore();
    myRigid->addForce(verso * modificatorePotenzaGiocatore * velocitaCorsa * spinta);
}

void GiocatoreCalcio::Resetta() {
    node().setPosition(posizioneIniziale);
    direzione = DirezioneIniziale();
    isRunning = false;
}

void GiocatoreCalcio::onPhysicsStep() {
    const float massima = VelocitaMassimaGiocatore();
    // Trims the length and keeps the direction; as the top speed is above 0, no zero vector is
    // normalized here.
    if (myRigid->speed() >= massima) myRigid->setVelocity(myRigid->velocity().normalized() * massima);

    Vec3 posizione = node().position();
    if (IsDifensore()) {
        if (IsRosso(giocatore) && posizione.y > -kDefendersLine) posizione.y = -kDefendersLine;
        if (IsBlu(giocatore) && posizione.y < kDefendersLine) posizione.y = kDefendersLine;
    } else if (IsPortiere()) {
        posizione = VelmoFramework::ClampBox(posizione, areaPortiere).withZ(posizione.z);
    }
    // Only the position is corrected, not the velocity, so a defender still pushing at its line is
    // put back step after step.
    if (posizione != node().position()) node().setPosition(posizione);
}

void GiocatoreCalcio::onFrame() {
    velocitaAttuale = myRigid->speed();
    // A zero heading points nowhere, so the mesh keeps the way it last faced.
    if (direzione != Vec2::zero()) {
        const Quat verso = Quat::lookRotation(Vec3::forward(), Vec3(direzione));
        // At 60 frames a second and a lerpRotazione of 12, a frame covers 12 / 60 = 0.2 of the
        // angle left.
        mesh->setRotation(slerp(mesh->rotation(), verso, Time::delta() * lerpRotazione));
    }
    Anima();
}

void GiocatoreCalcio::Anima() {
    animazione->setClipSpeed(nomeAnimazioneCorsa,
                             velocitaAttuale / velocitaMassima * kPaceAtTopSpeed + kStandingPace);
    animazione->setDefaultClip(isRunning ? animazioneCorsa.name() : animazioneIdle.name());
    animazione->play();
    animazione->crossFade(nomeAnimazioneCorsa, kCrossFadeSeconds);
}

void GiocatoreCalcio::onTriggerBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (!altro.hasTag(kFootTag)) return;
    // This points at the other player, hence the minus below: one to the right, (1, 0), sends this
    // body left.
    const Vec2 via = (altro.position() - node().position()).xy().normalized();
    myRigid->addForce(via * -potenzaSpallata, ForceMode::Impulse);
}

}  // namespace brenvale::football
