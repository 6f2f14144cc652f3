#pragma once

#include "VelmoFramework/Scripts/input/Draggable.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "app/game-parts/SuonoInBaseAVelocita.h"
#include "app/match/Giocatore.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::shuriken {

class ControllerShuriken;

/// The throwing star: a finger on its own half grabs, drags and throws it; it spins with its speed, clangs
/// off the walls, slows to a stop, and comes back on the other half each time it leaves the field.
class Shuriken : public Component {
public:
    // Set by the tree.
    /// The rules, told of each cut.
    Ref<ControllerShuriken> controller;
    /// A wall hit, and a catch.
    AudioClip suonoClang;
    AudioClip suonoPreso;
    Ref<Body2D> myRigid;
    /// The spinning picture, and its still and blurred faces with their shadows.
    Ref<Node> sprite;
    Ref<SpriteRenderer> spriteNormale;
    Ref<SpriteRenderer> spriteFast;
    Ref<SpriteRenderer> ombraNormale;
    Ref<SpriteRenderer> ombraFast;
    /// Holds both shadows, which rise off the ground with the speed.
    Ref<Node> ombra;
    Ref<TrailRenderer> trail;
    /// A whirr that follows the speed.
    Ref<SuonoInBaseAVelocita> scriptSuono;
    Ref<Draggable> scriptDraggable;
    Ref<Touchable> scriptTouchable;
    /// World units a second below which the star slows to a stop; more ends a throw sooner.
    float velocitaMinima = 3;
    /// World units a second at which the star spins at its fastest and looks wholly blurred; more needs a
    /// faster throw for the same look.
    float velocitaMassima = 20;
    /// Degrees a second, the spin at `velocitaMassima`; more spins faster.
    float velocitaRotazioneMassima = 1000;
    /// World units a second below which a slowing star stands still; more stops it sooner.
    float velocitaArresto = 0.2F;

    // The state of the star.
    /// Fingers hold it, and its value in the previous frame.
    bool isRaccolto = false;
    bool wasRaccolto = false;
    /// World units a second, and degrees a second.
    float velocita = 0;
    float velocitaRotazione = 0;
    /// How far the shadow stands off, and how far the blurred faces have come in.
    float elevazioneOmbra = 0;
    float lerpSprite = 0;
    float lerpSpriteOmbra = 0;
    /// The sideways push, in force units along world x.
    float effetto = 0;
    /// The half it last came back on.
    Giocatore oldSpawnGiocatore = Giocatore::ROSSO;
    /// Its y in the previous frame, and the side of the middle line it was last seen on (never 0).
    float oldY = 0;
    float latoPrecedente = 0;

    void OnPress(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    /// Stops it, with a puff and the catch sound.
    void Prendi();
    /// Back on the other half, growing from nothing.
    void Rinasci();
    void AttivaInterazione();
    void DisattivaInterazione();
    /// Thrown by the computer along `direzione`.
    void LanciaCPU(Vec2 direzione);
    /// Taken by the computer.
    void PrendiCPU();

    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPhysicsStep() override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    void Raccolta();
    void LineaDiMezzo();
    void Aspetto();
    void Lascia();
};

}  // namespace brenvale::shuriken
