/*
 * Drives one car, tracks its progress round the course and voices its engine. In a physics step
 * the computer first writes its stick, then Guida turns and pushes the car, and the speed limit
 * comes last, so computer and person share one path through the joystick. Triggers feed the rest:
 * road contacts choose the engine sound, while checkpoints and waypoints advance separate counters
 * that move on only with the next number in order.
 */
#include "games/racing/Macchinina.h"

#include "engine/physics2d/Contact2D.h"
#include "games/racing/CheckpointMacchinina.h"
#include "games/racing/ControllerMacchinine.h"
#include "games/racing/WaypointMacchinina.h"
#include "games/racing/layout.h"

namespace brenvale::racing {
namespace {

/// The engine on the dirt is this much louder, for the same speed, before the frame time scales it.
constexpr float kDirtVolumeScale = 100;
constexpr float kPitchPerVolume = 0.5F;
/// The dirt engine's pitch, and the road engine's fade on the dirt, follow this many times quicker.
constexpr float kQuickFollow = 10;

}  // namespace

void Macchinina::Inizializza() {
    // Scales the value in place, so a second call would cut the speed again.
    if (CPU) velocitaMassima *= controllerMacchinine->difficoltaCalcolata;
}

void Macchinina::onPhysicsStep() {
    if (!controllerMacchinine->canTap) return;
    if (CPU) SterzaCPU();
    Guida();
    LimitaVelocita();
}

void Macchinina::SterzaCPU() {
    const auto& lista = controllerMacchinine->listaWaypoint;
    if (!lista || lista->empty()) return;
    const int numero = waypointDaRaggiungere;
    if (numero < 0 || numero >= static_cast<int>(lista->size())) return;
    const Ref<WaypointMacchinina>& waypoint = (*lista)[static_cast<std::size_t>(numero)];
    if (!waypoint) return;
    // Normalized, so the computer pushes the stick all the way whatever the distance.
    const Vec3 way = (waypoint->node().position() - myTransform->position()).normalized();
    joystick->direzione = way.xy();
}

void Macchinina::Guida() {
    const Vec2 stick = joystick->direzione;
    const Vec3 up = slerp(myTransform->up(), Vec3{stick, myTransform->position().z}, potenzaSterzo);
    myTransform->setRotation(Quat::lookRotation(Vec3::forward(), up));
    // Pushes along the new heading, not along the stick, so the car sweeps round a bend. Half a
    // stick gives half of accelerazione.
    myRigid->addForce(myTransform->up().xy() * stick.length() * accelerazione);
}

void Macchinina::LimitaVelocita() {
    if (myRigid->speed() > velocitaMassima)
        myRigid->setVelocity(myRigid->velocity().normalized() * velocitaMassima);
}

void Macchinina::Blocca() {
    // Kinematic as well as stopped, so that a later knock cannot push the car.
    myRigid->stop().setKinematic();
}

void Macchinina::SetScia(bool attiva) const {
    sciaDx->setEmitting(attiva);
    sciaSx->setEmitting(attiva);
}

void Macchinina::onFrame() {
    deltaTime = Time::delta();
    AggiornaMotore();
}

void Macchinina::AggiornaMotore() {
    // At 6 units a second and the default 0.05, effort is 0.3 and the pitch aims at 1.15.
    const float effort = myRigid->speed() * modificatoreVolumeMotore;
    const float share = lerpVolumeMotore * deltaTime;
    const float pitch = effort * kPitchPerVolume + 1;
    if (sterrato) {
        motoreSterrato->setMute(false);
        motore->setMute(true);
        motoreSterrato->setVolume(lerp(0, effort * kDirtVolumeScale, share));
        motoreSterrato->setPitch(lerp(motoreSterrato->pitch(), pitch, share * kQuickFollow));
    } else {
        motoreSterrato->setVolume(lerp(motoreSterrato->volume(), 0, share * kQuickFollow));
        motore->setMute(false);
        motore->setVolume(lerp(motore->volume(), effort, share));
        motore->setPitch(lerp(motore->pitch(), pitch, share));
    }
}

void Macchinina::onTriggerBegin2D(const Contact2D& contact) {
    Node& other = contact.collider->node();
    if (other.hasTag(kRoadTag)) sterrato = false;
    if (const Ref<CheckpointMacchinina> checkpoint = other.get<CheckpointMacchinina>())
        ToccaCheckPoint(checkpoint->numeroCheckPoint);
    if (const Ref<WaypointMacchinina> waypoint = other.get<WaypointMacchinina>())
        ToccaWaypoint(waypoint->numeroWaypoint);
}

void Macchinina::onTriggerEnd2D(const Contact2D& contact) {
    if (contact.collider->node().hasTag(kRoadTag)) sterrato = true;
}

void Macchinina::ToccaCheckPoint(int numero) {
    if (numero == ultimoCheckPointToccato) return;
    // With four gates the order must be 1, 2, 3, 0. After 1, touching 3 does nothing, so a
    // shortcut earns no lap until 2 and then 3 have been crossed.
    if (numero == ultimoCheckPointToccato + 1) {
        ultimoCheckPointToccato = numero;
    } else if (numero == 0 && controllerMacchinine->numeroCheckPoint == ultimoCheckPointToccato + 1) {
        controllerMacchinine->GiroCompletato(giocatore);
        ultimoCheckPointToccato = 0;
    }
}

void Macchinina::ToccaWaypoint(int numero) {
    const auto& lista = controllerMacchinine->listaWaypoint;
    if (!lista || numero == ultimoWaypointToccato) return;
    const int lunghezza = static_cast<int>(lista->size());
    if (numero == ultimoWaypointToccato + 1) {
        ultimoWaypointToccato = numero;
        // With 17 waypoints, touching 16 sends the car to 0, and touching 0 then closes the round
        // and aims at 1.
        waypointDaRaggiungere = numero + 1 >= lunghezza ? 0 : numero + 1;
    } else if (numero == 0 && lunghezza == ultimoWaypointToccato + 1) {
        waypointDaRaggiungere = 1;
        ultimoWaypointToccato = 0;
    }
}

}  // namespace brenvale::racing
