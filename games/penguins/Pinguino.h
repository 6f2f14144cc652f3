#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/penguins/ControllerPinguini.h"
#include "games/penguins/SoundFade.h"
#include "games/penguins/layout.h"

namespace brenvale::penguins {

/// Walks while its stick is held and slides on its belly when it is let go. It eats the fish it touches,
/// and after a fall into the hole has to walk back from behind its own end.
class Pinguino : public Component {
public:
    enum class Stato { Camminata, Scivolata };

    /// The side that it plays for, the side colours, and the pictures that take its side's colour.
    Giocatore giocatore = Giocatore::ROSSO;
    Color coloreRosso;
    Color coloreBlu;
    std::vector<Ref<SpriteRenderer>> partiDaColorare;
    /// The walking speed at full deflection, in world units a second, multiplied by the frame time in
    /// seconds before the cap; more reaches the cap sooner.
    float velocitaCamminata = 100;
    /// The computer's sidestep round the hole, in world units a second; more gets it round quicker.
    float velocitaCamminataCPU = 1;
    /// The speed that starts a slide, in world units a second, before the cap. The computer's aim error is
    /// added to it. More makes a slide go further.
    float velocitaScivolata = 340;
    /// Below this speed, in world units a second, the penguin counts as still and stands or lies.
    float sogliaFermo = 0.1F;
    /// The share a second by which the body turns to its heading; more turns it quicker.
    float velocitaLerpRotazione = 20;
    /// Top speeds on foot and on the belly, in world units a second; more makes a faster penguin.
    float velocitaMassimaCamminata = 10;
    float velocitaMassimaScivolata = 10;
    LayerMask layerBuco;
    Ref<ControllerPinguini> controller;
    Ref<JoystickMobile> joystick;
    Ref<Body2D> myRigid;
    /// The collider whose material follows the state, and the one that is off during a fall.
    Ref<CircleCollider2D> collisore;
    Ref<CircleCollider2D> myCollider;
    PhysicsMaterial materialeCamminata;
    PhysicsMaterial materialeScivolata;
    Ref<StateMachine> animator;
    /// Its up axis points against the direction of travel.
    Ref<Node> pernoRotazione;
    Ref<Node> corpo;
    Ref<Node> ombra;
    Ref<TrailRenderer> scia;
    Ref<Node> pernoScia;
    Ref<AudioPlayer> audioCamminata;
    Ref<AudioPlayer> audioScivolata;
    std::vector<AudioClip> suoniRimbalzo;
    std::vector<AudioClip> suoniPescePreso;
    std::vector<AudioClip> suoniCaduta;
    std::vector<AudioClip> suoniSplash;

    /// Whether it walks or slides, and whether it stands still, now and in the last frame, so that the
    /// animator hears only of a change.
    Stato stato = Stato::Camminata;
    bool isFermo = false;
    bool wasFermo = false;
    /// The penguin can be steered.
    bool canTap = false;
    bool CPU = false;
    Vec3 posizionePartenza;
    bool isCadendo = false;
    bool isRinascendo = false;
    Ref<PescePinguni> bersaglioCPU;
    /// The computer is stepping round the hole.
    bool isAggiustandoPosizione = false;
    float sogliaAzioneCPU = 0;
    float timerAzioneCPU = 0;

    void Inizializza(bool cpu);
    /// Stops it for good.
    void Blocca();

    void OnJoystickPress();
    void OnJoystickKeep(Vec2 direzione) const;
    void OnJoystickRelease();

    bool IsModalitaCamminata() const { return stato == Stato::Camminata; }
    bool IsModalitaScivolata() const { return stato == Stato::Scivolata; }
    void SetStato(Stato nuovo);
    void SetFermo(bool fermo);
    void Colora() const;
    void Cadi();
    void Rinasci();

    void FadeInCamminata(float durata) { fadeCamminata_.in(audioCamminata, durata); }
    void FadeOutCamminata(float durata) { fadeCamminata_.out(audioCamminata, durata); }
    void FadeInScivolata(float durata) { fadeScivolata_.in(audioScivolata, durata); }
    void FadeOutScivolata(float durata) { fadeScivolata_.out(audioScivolata, durata); }

    // The computer, in PinguinoCPU.cpp.

    void CalcolaSogliaAzioneCPU();
    /// Slides at the target, or steps aside while the hole is in the line.
    void InseguiBersaglio();
    void TogliBersaglio();

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;
    void onTriggerStay2D(const Contact2D& contact) override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    void AggiornaCPU();
    void SeguiMovimento();
    void RuotaVersoDirezione() const;
    void Ferma() const;
    Tween& ScalaScia(Vec3 scala, float durata) const;
    Routine Caduta();
    Routine Ritorno();
    void MettiDietroAlCampo() const;

    TweenRef tweenCaduta_;
    SoundFade fadeCamminata_;
    SoundFade fadeScivolata_;
};

}  // namespace brenvale::penguins
