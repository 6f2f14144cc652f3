#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/match/Giocatore.h"
#include "engine/content/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {
struct Contact2D;
}

namespace brenvale::snake {

class ControllerSnake;

/// One snake. It sits on the head, whose trigger ends the round when it touches a body or the other head.
/// The head never stops: it turns smoothly toward its steering and pulls a body that grows by a piece at a
/// fixed interval, each piece retracing the path of the one before it.
class Snake : public Component {
public:
    // Set by the tree.
    /// The side it plays for, the match, and the side's stick.
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<ControllerSnake> controllerLivello;
    Ref<JoystickMobile> joystick;
    /// The head's speed in world units a second. More makes a faster round, and the pieces further apart.
    float modificatoreVelocita = 3;
    /// The share of the way to its steering by which the head turns in a second. More turns tighter; times
    /// the physics step it stays under a half, so a stick held straight back never turns the snake.
    float velocitaLerp = 4;
    /// Seconds between two new pieces of the body. Less grows the snake faster and crowds the lawn sooner.
    float sogliaSecondiNuovoPezzo = 1;
    /// The puff as the snake sets off, and the sounds of its crash, of a draw and of the setting off.
    Ref<ParticleEmitter> particellaFumo;
    AudioClip suonoHiss;
    AudioClip suonoHissLow;
    AudioClip suonoPuff;
    /// The head's picture, and that of the first piece of the body.
    Ref<SpriteRenderer> testa;
    Ref<SpriteRenderer> primoPezzo;
    /// The pieces of the body. Each copy has a SeguiCatenaFisso, a trigger, and its picture on a child.
    Ref<PoolSystem> poolCorpo;
    /// The body from the head backwards. The tree puts the first piece, which follows the head, in it.
    std::vector<Ref<Node>> listaPezziAggiunti;

    // The state of the snake.
    /// Where the snake is steered, and where the computer wants it to go.
    Vec2 direzione;
    Vec2 wantedDirezione;
    /// It has crashed since the last reset.
    bool colluso = false;
    /// The head's pose at the start.
    Vec3 posizioneIniziale;
    Quat rotazioneIniziale;
    /// Seconds toward the next piece.
    float timerNuovoPezzo = 0;
    /// The sorting order of the next piece, one lower for each; the tree starts it at the first piece's.
    int livelloSprite = 0;
    /// Seconds since the computer's last decision, and until its next one.
    float timerCambioDirezione = 0;
    float sogliaSecondiCambioDirezione = 0.01F;

    /// Bound to the stick: a person's steering. Blue's is ignored in a match against the computer.
    void OnJoystickMoved(Vec2 direzioneJoystick);
    /// A new piece at the end of the tail.
    void AggiungiPezzo();
    /// The body fades from the tail toward the head.
    void FadeOut();
    /// Every piece stops following.
    void Fermo();
    /// A puff and its sound, and the pieces follow again.
    void Avvia();
    /// Takes away every piece but the first.
    void SvuotaCoda();
    /// Back to the start, with only the first piece.
    void Resetta();
    /// The head and the first piece fade in.
    void CompariPrimiPezzi();

    /// The way up from the head, toward which the body comes first.
    Vec3 Indietro() const;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    /// The computer's steering, in SnakeCPU.cpp.
    void GuidaCPU(float dt);
    void Gira(float dt);
    void Teletrasporta();
};

}  // namespace brenvale::snake
