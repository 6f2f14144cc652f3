#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/match/Giocatore.h"
#include "engine/math/Curve.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::spinning_tops {

class ControllerBeyBlade;

/// A spinning top on the x-z plane. Its stick accelerates it, the arena's middle pulls it back, and a clash
/// pushes it away from the other top, the harder the slower it was. The computer's top now and then
/// accelerates straight at red's.
class Beyblade : public Component {
public:
    // Set by the tree.
    /// The side that it spins for.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The computer steers it: set by the controller for blue in a match against the computer.
    bool CPU = false;
    Ref<JoystickMobile> joystick;
    /// World units per second squared at full deflection, whatever the mass; more makes the top quicker.
    float velocita = 1;
    /// Force per world unit between the tops' middles in a clash; more throws the tops further apart.
    float potenzaCollisione = 10;
    /// Force per world unit from the arena's middle; more holds the top nearer to it.
    float potenzaAttrazioneCentro = 10;
    /// World units per second that the top never goes beyond while it plays; more lets clashes land harder.
    float velocitaMassima = 10;
    Ref<TrailRenderer> trailRenderer;
    /// Eases the shrinking of a fall, from 0 to 1.
    Curve curvaCaduta;
    Ref<ControllerBeyBlade> controller;
    /// The picture that spins.
    Ref<Node> spriteRotazione;
    /// Degrees per second that the picture turns; more looks livelier.
    float velocitaRotazione = 0;
    Ref<SphereCollider3D> collisore;

    // Run-time.
    /// Its body.
    Ref<Body3D> myRigidbody;
    /// Where the computer accelerates in this physics step, of length at most 1.
    Vec3 direzioneCPU;
    /// Fallen out of the arena, and not back yet.
    bool morto = false;
    /// The chance in each physics step that the computer accelerates, redrawn from the level's range at every
    /// clash and every comeback.
    float difficolta = 0;
    bool inizializzato = false;

    /// Falls out of the arena, which gives the other side a point.
    void Muori();
    /// Comes back in the middle, unless the match is decided. The body keeps its velocity.
    void Rinasci();

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onCollisionBegin3D(const Contact3D& contact) override;

private:
    Routine Inizio();
    /// What the stick or the computer asks for, of length at most 1.
    Vec3 Direzione();
    float PescaDifficolta() const;
};

}  // namespace brenvale::spinning_tops
