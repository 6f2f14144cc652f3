#pragma once

#include "app/game-parts/Joystick.h"
#include "app/match/Giocatore.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::racing {

class ControllerMacchinine;

/// One side's car, steered by its joystick: it turns toward the way the stick points and pulls in
/// proportion to how far. Its heading is its up axis, and it must stay at z = 0 so that it turns in the
/// track's plane. It counts its own laps by the checkpoints it crosses.
class Macchinina : public Component {
public:
    /// Its body and its node.
    Ref<Body2D> myRigid;
    Ref<Node> myTransform;
    /// Its `direzione` is the driving input; the computer writes it.
    Ref<Joystick> joystick;
    /// Driven by the computer; set at the start for blue.
    bool CPU = false;
    Giocatore giocatore = Giocatore::ROSSO;
    /// The force at full deflection, in mass times world units a second squared; more gets it to its top
    /// speed sooner.
    float accelerazione = 0;
    /// Top speed in world units a second; more makes a faster car. The computer's is cut to its strength.
    float velocitaMassima = 0;
    /// The share, from 0 to 1, of the way to the stick that the heading turns in a physics step; more
    /// steers sharper. Below 1, or it snaps round.
    float potenzaSterzo = 0;
    /// The engine's volume for each world unit a second of speed; more makes a louder engine.
    float modificatoreVolumeMotore = 0.05F;
    /// How fast the engine's volume and pitch follow the speed, a second; more follows quicker.
    float lerpVolumeMotore = 1;
    /// Skid marks behind the right and the left rear wheel.
    Ref<TrailRenderer> sciaDx;
    Ref<TrailRenderer> sciaSx;
    /// Looping engine sounds, on the road and off it.
    Ref<AudioPlayer> motore;
    Ref<AudioPlayer> motoreSterrato;
    Ref<ControllerMacchinine> controllerMacchinine;
    /// Lap progress: the last checkpoint and waypoint counted, and the waypoint that the computer steers to.
    int ultimoCheckPointToccato = 0;
    int ultimoWaypointToccato = 0;
    int waypointDaRaggiungere = 0;

    /// Off the road.
    bool sterrato = false;
    /// The last frame's length, in seconds.
    float deltaTime = 0;

    /// Cuts a computer car's top speed to its strength.
    void Inizializza();
    void Guida();
    /// Stops the car where it is, for good.
    void Blocca();
    void SetScia(bool attiva) const;

    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;
    void onTriggerEnd2D(const Contact2D& contact) override;

private:
    void SterzaCPU();
    void LimitaVelocita();
    void ToccaCheckPoint(int numero);
    void ToccaWaypoint(int numero);
    void AggiornaMotore();
};

}  // namespace brenvale::racing
