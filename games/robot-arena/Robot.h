#pragma once

#include <optional>
#include <vector>

#include "app/game-parts/PartiDaColorare.h"
#include "engine/physics2d/Body2D.h"
#include "games/robot-arena/ControllerRobotArena.h"

namespace brenvale::robot_arena {

/// One side's fighter, driven by a stick or by the computer. It is hurt by triggers tagged kHazardTag and
/// kShotTag, and rams what is tagged kRobotTag.
class Robot : public Component {
public:
    /// The computer drives it.
    bool CPU = false;
    /// The share of the input, from 0 to 1, that counts just after a hit; more leaves a hurt robot more
    /// control.
    float velocitaAlternativa = 0.1F;
    /// How far from a safe zone a computer of strength 0 may aim, in world units; more makes a weak computer
    /// blunder more.
    float raggioStupidita = 3;
    /// Health at the start; more makes a longer fight.
    int vita = 100;
    /// The stun in seconds, and the force for one step, that its ram deals; more of either makes a ram
    /// fiercer.
    float tempoSpinta = 0;
    float potenzaSpinta = 10;
    Giocatore giocatore = Giocatore::ROSSO;
    /// The acceleration at full stick, in world units a second squared; more gets it to top speed sooner.
    float velocita = 0;
    /// Top speed in world units a second, scaled by the computer's strength on its own robot; more makes a
    /// faster robot.
    float velocitaMassima = 0;
    /// Seconds after a hit in which only a shot hurts; more forgives a longer brush with a hazard.
    float tempoInvulnerabilita = 0.1F;
    Ref<ControllerRobotArena> controller;
    Ref<Body2D> myRigid;
    /// Its up axis shows the last input.
    Ref<Node> direzione;
    Ref<PartiDaColorare> scriptColore;
    Ref<ParticleEmitter> particelleScintille;
    std::vector<AudioClip> suoniRobot;

    /// Seconds of play since the last hit; it stops at `tempoInvulnerabilita`.
    float timerDanno = 0;
    /// Seconds of stun left.
    float timerCanTap = 0;
    float timerAzioneCPU = 0;
    /// Not normalised: a far target drives harder.
    Vec3 direzioneCPU{0, -1, 0};
    Vec3 targetCPU;

    void Muovi(Vec2 input);
    void PrendiDanno(int danno, bool cannone);
    std::optional<ControllerRobotArena::SafeZone> TrovaSafeZonePiuVicina() const;

    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;
    void onTriggerStay2D(const Contact2D& contact) override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    bool IsInvulnerabile() const { return timerDanno < tempoInvulnerabilita; }
    void MostraDanno() const;
    void LimitaVelocita() const;
    void DecidiCPU();
    Vec3 ScegliTarget() const;
};

}  // namespace brenvale::robot_arena
