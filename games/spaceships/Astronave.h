#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/spaceships/ControllerAstronavi.h"

namespace brenvale::spaceships {

/// One side's ship. Holding its stick fires the engine and pushes it the stick's way; it comes back on the
/// far side of space when it leaves, and glows the faster it goes. Against the computer the blue one flies
/// itself: at the star while one is out, and otherwise at the red ship.
class Astronave : public Component {
public:
    /// The side that flies it, whether the computer does, and the rules.
    Giocatore giocatore = Giocatore::ROSSO;
    bool CPU = false;
    Ref<ControllerAstronavi> controller;
    /// The computer's strength, from 0 to 1, which the rules write: the share of full thrust at which it
    /// flies at the star.
    float difficolta = 0;
    /// The force at full deflection, in mass times world units a second squared; more reaches a higher top
    /// speed, against the body's drag, and sooner.
    float potenzaMotori = 20;
    /// The share a second of the way to the thrust's heading by which the ship turns; more turns it quicker.
    float velocitaLerpRotazione = 100;
    /// Speeds, in world units a second, at which the aura starts to light up and is fully lit.
    float velocitaMinimaPerAurea = 1;
    float velocitaMassimaPerAurea = 10;
    /// The speed, in world units a second, at which the engine's hum is at full volume.
    float velocitaVolumeMassimo = 20;
    /// The impulse of an asteroid's knock, in mass times world units a second; more throws the ship further.
    float potenzaRimbalzo = 5;
    /// The aura at speed, and at rest.
    Color coloreAurea;
    Color coloreSfondo;

    /// The side's stick, whose place on the screen the star flies to when this ship takes it.
    Ref<JoystickMobile> joystick;
    /// The engine's hum, and the exhaust that shows while it burns.
    Ref<AudioPlayer> rumoreMotore;
    Ref<ParticleEmitter> particellaMotore;
    /// The picture of the ship, which turns to face the thrust.
    Ref<Node> mesh;
    Ref<SpriteRenderer> spriteAurea;
    Ref<TrailRenderer> trailAurea;
    std::vector<AudioClip> suonoImpattoAsteroide;
    /// For the tree's effects: an asteroid's knock, at the point of contact.
    Event<Vec2> eventoImpatto;

    // The state of the flight.
    /// The ship's own 2D body, taken on its first frame.
    Ref<Body2D> body;
    /// World units a second, as of the last physics step.
    float velocita = 0;
    bool motoreAcceso = false;
    /// The thrust's heading and share of full thrust, at most 1 long.
    Vec2 direzione;

    // The stick's events.
    void OnPress();
    void OnKeep(Vec2 direzioneJoystick);
    void OnRelease();

    /// Brings a ship that has left space back on the other side.
    void Teletrasporto();

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    void PilotaCPU();
    void AccendiMotore(bool acceso);
    void RuotaVersoSpinta() const;
    void AggiornaMotore();
    void AggiornaAurea() const;
};

}  // namespace brenvale::spaceships
