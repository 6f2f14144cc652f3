/*
 * Grows the ball with the distance it rolls and reports a point when it reaches a finish line.
 * Each frame of open play tests the lines, applies the growth, then measures the step just made,
 * so the sizes trail the distance by a frame. A reset clears the distance before it applies the
 * sizes again.
 */
#include "games/dung-beetles/PallinaLetame.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/dung-beetles/ControllerStercorari.h"

namespace brenvale::dung_beetles {
namespace {

float lungo(Vec2 intervallo, float t) {
    return lerp(intervallo.x, intervallo.y, t);
}

}  // namespace

void PallinaLetame::onFrame() {
    if (!controller->canTap) return;
    const float y = node().position().y;
    if (y >= controller->lineaTraguardoBlu->position().y) {
        controller->Punto(Giocatore::BLU);
    } else if (y <= controller->lineaTraguardoRossa->position().y) {
        controller->Punto(Giocatore::ROSSO);
    }
    Aggiorna();
    const Vec3 posizione = node().position();
    distanzaPercorsa += distance(posizioneOld, posizione);
    // With the default 10 units, 5 rolled gives 0.5, hence mass 1.5 and radius 0.75; past 10 the
    // growth stays at 1.
    percentualeIngrandimento = clamp01(distanzaPercorsa / distanzaMassimaIngrandimento);
    posizioneOld = posizione;
}

void PallinaLetame::Aggiorna() {
    myRigidbody->setMass(lungo(intervalloMassa, percentualeIngrandimento));
    colliderCerchio->setRadius(lungo(intervalloCollider, percentualeIngrandimento));
    bordo->setLocalScale(Vec3::one() * lungo(intervalloOutline, percentualeIngrandimento));
    inner->setLocalScale(Vec3::one() * lungo(intervalloInner, percentualeIngrandimento));
}

void PallinaLetame::Blocca() {
    myRigidbody->setVelocity({});
    myRigidbody->setAngularVelocity(0);
}

void PallinaLetame::Resetta() {
    Blocca();
    myRigidbody->setPosition({});
    distanzaPercorsa = 0;
    percentualeIngrandimento = 0;
    // Matches the new position, otherwise the jump back to the middle would count as rolled
    // distance.
    posizioneOld = {};
    Aggiorna();
    VelmoTween::Punch(node(), 1.2F, 1, 0.3F);
}

}  // namespace brenvale::dung_beetles
