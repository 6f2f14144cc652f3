#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/game-parts/Joystick.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "games/tanks/ControllerTank.h"

namespace brenvale::tanks {

/// One side's tank, worked through its two sticks by a person or by the computer. Its node is the hull:
/// the forward axis lies in the plane and the up axis points at the viewer.
class Tank : public Component {
public:
    /// The side that drives it, whether the computer does, and the rules.
    Giocatore giocatore = Giocatore::ROSSO;
    bool CPU = false;
    Ref<ControllerTank> controllerTank;
    /// Hits that the tank takes before it is destroyed; more makes a longer match.
    int vitaIniziale = 10;

    /// The drive stick and the aim stick.
    Ref<Joystick> joystick;
    Ref<Joystick> joystickSparo;
    /// The force at full deflection, in mass times world units a second squared; more gets the tank to its
    /// top speed sooner.
    float accelerazione = 0;
    /// Top speed in world units a second, scaled by the computer's strength on its own tank; more makes a
    /// faster tank.
    float velocitaMassima = 0;
    /// Hundreds of degrees that the hull may turn in a physics step; more turns it sharper.
    float potenzaSterzo = 0;
    /// The share of the way to its aim, from 0 to 1, that the turret turns in a physics step; more aims
    /// quicker.
    float potenzaGirataTorretta = 0;
    /// Seconds between shots; more makes a slower gun.
    float sogliaSparo = 0.8F;
    /// The computer flees a shell nearer than this, in world units; more makes it dodge earlier.
    float sogliaSchivataProiettile = 2;
    /// The engine's volume for each world unit a second of speed; more makes a louder engine.
    float modificatoreVolumeMotore = 0.05F;
    /// The share a second, of the way to the volume that the speed asks for, by which the engine's sound
    /// follows; more makes it follow quicker.
    float lerpVolumeMotore = 1;
    /// The smoke of an undamaged tank, and of a destroyed one.
    Color coloreFumoBianco;
    Color coloreFumoNero;

    /// Its body, the other tank's, its own shells, and the other tank's, which the computer watches.
    Ref<Body2D> myRigidbody;
    Ref<Body2D> nemico;
    Ref<PoolSystem> poolProiettili;
    Ref<PoolSystem> poolSystemProiettiliAvversari;
    /// Aims along its up axis. It must stay at z = 0.
    Ref<Node> torretta;
    Ref<Node> torrettaMesh;
    Ref<Node> canna;
    Ref<Node> posizioneDaDoveEsconoColpi;
    /// Holds the rotation that the hull is turning to.
    Ref<Node> direzione;
    Ref<AudioPlayer> motore;
    Ref<ParticleEmitter> fumo;
    Ref<TrailRenderer> sciaDx;
    Ref<TrailRenderer> sciaSx;
    std::vector<AudioClip> suonoSparo;
    std::vector<AudioClip> suonoColpito;

    /// For the tree's effects.
    Event<> eventoSparo;
    Event<> eventoColpito;

    /// Hits that it can still take, whether its gun is firing, and seconds since its last shot.
    int vita = 0;
    bool isShooting = false;
    float timerSparo = 0;
    /// The shell that the computer is fleeing.
    Ref<Node> proiettilePiuVicino;

    /// Handicaps a computer tank by its strength.
    void Inizializza();

    // The aim stick's events.
    void OnPress();
    void OnKeep();
    void OnRelease();

    void Spara();
    void AnimazioneSparo() const;
    void Colpito();
    void AzzeraScalaProiettili() const;
    void SetScia(bool attiva) const;
    void Blocca() const;

    void onFirstFrame() override { vita = vitaIniziale; }
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    void Guida() const;
    void AggiornaSparo();
    void AggiornaMotore() const;
    void SchivaCPU();
    void MiraCPU();
};

}  // namespace brenvale::tanks
