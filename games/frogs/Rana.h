#pragma once

#include <vector>

#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/animation/StateMachine.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/frogs/ControllerRane.h"

namespace brenvale::frogs {

/// A frog that sits on a lily pad and spins with it. A tap makes it jump the way it faces: onto the next pad
/// in line within reach, or else into the water, which costs a point and a short wait under the bank. It eats
/// the insects that it passes through in the air, and bumps into the other frog.
class Rana : public Component {
public:
    // Set by the tree.
    /// The computer plays this frog; the controller sets it for blue.
    bool cpu = false;
    Giocatore giocatore = Giocatore::ROSSO;
    Color coloreRosso;
    Color coloreBlu;
    std::vector<Ref<SpriteRenderer>> partiDaColorare;
    LayerMask layerMaskNinfee;
    LayerMask layerMaskInsetti;
    /// World units from the mouth that a jump covers at most; more reaches pads further off.
    float distanzaMassimaSalto = 5;
    /// Seconds that a jump lasts; more makes a slower, floatier frog that the other can more easily meet.
    float velocitaSalto = 0.3F;
    /// World units, the radius of the circle cast along a jump; more lands the frog on pads it is not quite
    /// facing.
    float raggioRana = 1;
    /// The ease of a jump's move.
    Curve curvaSalto;
    Ref<ControllerRane> controller;
    Ref<CircleCollider2D> myCollider;
    /// A jump starts here, along this node's up axis.
    Ref<Node> posizioneBocca;
    /// The frog's steady spin, which turns its pad along with it.
    Ref<Rotazione> scriptRotazione;
    /// Under the bank, with a pad in line ahead: where the frog comes back from after a fall.
    Ref<Node> posizioneNascostaSpawn;
    Ref<StateMachine> animator;
    Ref<ParticleEmitter> splashAcqua;
    std::vector<AudioClip> suoni;
    std::vector<AudioClip> suonoSplash;
    std::vector<AudioClip> suoniSlurp;
    AudioClip suonoCapocciata;

    // The state of the frog.
    /// In the air.
    bool isJumping = false;
    /// In the water, or coming back.
    bool isMorto = false;
    /// A bump with the other frog was just handled, and the same meeting seen from here is ignored.
    bool subisciCollisione = false;
    /// The pad it sits on.
    Ref<Node> ninfeaSopra;
    /// The move onto a pad.
    TweenRef tweenSalto;
    float timerAzioneCPU = 0;
    /// Seconds between two looks of the computer.
    float sogliaAzioneCPU = 0;
    /// Seconds since the last jump began.
    float timerAttesa = 0;
    /// Seconds after which the computer also jumps with no insect in line, whenever a pad lies ahead.
    float sogliaAttesa = 3;

    /// The tap of the side's touch area, the computer's decision, and a knock from the other frog. It jumps
    /// only while play is open and it is neither in the water nor in the air.
    void Salta();
    /// Ignores the other frog for a moment.
    void Subisci();
    void ImpostaSogliaCPU();
    void ColoraRana() const;
    /// Into the water, losing a point, and back after a moment. Nothing while already in the water.
    void Muori();

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    Routine Salto();
    Routine Ritorno();
    Routine FineSubisci();
    void AggiornaCPU();
    void Scontro(Rana& altra);
    /// The first collider on the mask along the jump line, cast from the mouth.
    Hit2D Lancia(LayerMask maschera) const;

    RoutineHandle salto_;
    RoutineHandle subisci_;
    TweenRef tweenTuffo_;
};

}  // namespace brenvale::frogs
