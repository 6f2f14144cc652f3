#pragma once

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "games/ping-pong/ControllerPingPong.h"

namespace brenvale::ping_pong {

class Pallina;

/// A paddle that follows a finger at its own end, or the ball when the computer plays it.
class Racchetta : public Component {
public:
    /// The stroke that the paddle would play if the ball touched it now.
    struct Parametri {
        /// Towards +x. It goes on bending the ball after the stroke.
        float spin = 0;
        /// From -1 (left) to 1 (right).
        float direzione = 0;
        /// Up to 1; negative for a paddle that is drawing back.
        float potenza = 0;

        void Azzera() { *this = {}; }
        void LogParametri() const;
    };

    /// The side that holds it, and whether the computer does.
    Giocatore giocatore = Giocatore::ROSSO;
    bool CPU = false;
    /// The share of the way that the computer covers in a step at full strength; redrawn at each stroke from
    /// the range below. More makes a quicker computer.
    float velocitaCPU = 2;
    Vec2 intervalloVelocitaCPU;
    /// The share of the way to the finger, from 0 to 1, that it covers in one move; more follows it tighter.
    float lerpVelocitaRacchetta = 0.5F;
    Ref<ControllerPingPong> controllerLivello;
    Parametri parametri;
    /// The height at which it moves, in world units.
    float altezzaRacchetta = 0;
    Ref<Pallina> pallina;

    /// Where the computer is heading, and its error in that until its next stroke.
    Vec3 posizionePallinaCPU;
    Vec3 offsetCasualeCPU;

    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& /*tocco*/) { parametri.Azzera(); }
    /// Draws the computer's stroke.
    void CPUCaso();
    /// Takes the stroke from the paddle's own last step instead of the finger's.
    void CalcolaParametri();
    const Parametri& PrendiParametriCollisione() const { return parametri; }

    void onFirstFrame() override { oldPosizione_ = node().position(); }
    void onPhysicsStep() override;

private:
    void ImpostaParametri(Vec3 spostamento, float spinta);
    void SeguiPallina();
    float ProfonditaCPU() const;
    float TraIVincoli(float x) const;

    Vec3 oldPosizione_;
    Vec3 spostamento_;
};

}  // namespace brenvale::ping_pong
