/*
 * Plays a penguin without a stick. After a random wait it takes the nearest edible fish as its
 * target and slides at it, or walks sideways while the hole lies in the line. The target, the
 * timer and isAggiustandoPosizione hold its progress between frames, and TogliBersaglio resets
 * them together.
 */
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "games/penguins/PescePinguni.h"
#include "games/penguins/Pinguino.h"

namespace brenvale::penguins {
namespace {

// At no strength at all.
constexpr float kShortestWait = 1;
constexpr float kLongestWait = 2.6F;
constexpr float kAimError = 20;

constexpr float kLookAheadRadius = 2;
constexpr float kLookAheadDistance = 20;

}  // namespace

// A slide that misses keeps its target, so the computer lies there until some fish is eaten.
void Pinguino::AggiornaCPU() {
    // While stepping aside it tests the line again every frame, and slides as soon as the way is
    // clear.
    if (isAggiustandoPosizione) return InseguiBersaglio();
    if (bersaglioCPU) return;
    timerAzioneCPU += Time::delta();
    if (timerAzioneCPU <= sogliaAzioneCPU) return;
    CalcolaSogliaAzioneCPU();
    timerAzioneCPU = 0;
    bersaglioCPU = controller->PrendiPesceEdibilePiuVicino(node().position());
    InseguiBersaglio();
}

void Pinguino::CalcolaSogliaAzioneCPU() {
    // An inverse difficulty of 0.5 gives a wait between 0.5 and 1.3 seconds.
    sogliaAzioneCPU = controller->difficoltaCalcolataInversa * Random::range(kShortestWait, kLongestWait);
}

void Pinguino::InseguiBersaglio() {
    if (!canTap || !bersaglioCPU) return;
    // At an inverse difficulty of 1 the error reaches 20 against a slide of 140, which turns the
    // shot by about 8 degrees at most.
    const Vec2 error = Random::insideUnitCircle() * controller->difficoltaCalcolataInversa * kAimError;
    const Vec2 here = node().position().xy();
    const Vec2 direction = (bersaglioCPU->node().position().xy() - here).normalized();
    isAggiustandoPosizione = static_cast<bool>(
        Physics2D::circleCast(here, kLookAheadRadius, direction, kLookAheadDistance, layerBuco));
    if (isAggiustandoPosizione) {
        myRigid->setVelocity(perpendicular(direction) * velocitaCamminataCPU);
    } else {
        SetStato(Stato::Scivolata);
        myRigid->setVelocity(direction * velocitaScivolata + error);
    }
}

void Pinguino::TogliBersaglio() {
    bersaglioCPU = {};
    SetStato(Stato::Camminata);
    Ferma();
    timerAzioneCPU = 0;
    isAggiustandoPosizione = false;
}

}  // namespace brenvale::penguins
