#pragma once

#include <array>
#include <vector>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/Giocatore.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/math/Curve.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {
struct Contact2D;
}

namespace brenvale::traffic {

class ControllerTraffico;

/// One side's car, steered by its stick or by the computer. Traffic (kTrafficTag) costs it a life and
/// explodes it at the hit after its last; the other car (kCarTag) throws it away for a moment; the sea
/// (kFallTag) swallows it. Its node is the body, which never turns; `mesh`, the picture, leans with the
/// steering.
class MacchininaTraffico : public Component {
public:
    // Set by the tree.
    /// The side that drives it.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The computer steers it; the controller sets it for blue.
    bool CPU = false;
    /// The body's colour while unhurt.
    Color colore = Color::white();
    /// The force for a full deflection of the stick, in mass times world units a second squared; more makes
    /// a nimbler car.
    float velocitaMovimento = 0;
    /// Multiplies each world axis of every steering force, the bump's too: x along the road, y across it.
    /// Keep both positive.
    Vec2 modificatoreDirezione{1, 1};
    /// The force for one physics step with which a bump throws the car off; more throws it further.
    float potenzaRimbalzo = 0;
    /// The share a second of the way to its steering lean that the picture turns; more leans it quicker.
    float velocitaLerpSterzo = 0;
    /// Hits that it takes before the one that explodes it; at most 3, since the body has three colours.
    int viteMassime = 2;
    /// Scaled seconds after a hit in which traffic does no harm.
    float tempoInvincibile = 0.5F;
    /// Scaled seconds for which a bump takes the car out of its driver's hands.
    float tempoImbizzarrito = 0;
    /// Scaled seconds between the computer's aims at the middle of the road, at strength 0; it falls
    /// linearly to 0 at full strength.
    float frequenzaCPUMinima = 2;
    /// Real seconds of a fall, and the curve along which the car shrinks in it.
    float velocitaCaduta = 0;
    Curve curvaAnimazioneCaduta;
    /// The smoke's particles a second and colour, by lives left plus one; at least four of each. The last
    /// entry is the unhurt car's.
    std::vector<float> emissioneParticelleFumo;
    std::vector<Color> coloriParticelleFumo;
    /// The side's stick. Its direction is in the screen's axes; the car turns it into the world's.
    Ref<JoystickMobile> joystick;

    /// The car's parts.
    Ref<Body2D> myRigidbody;
    Ref<ControllerTraffico> controllerTraffico;
    /// The picture, and two markers whose up axes are its up at full lean towards +y and towards -y.
    Ref<Node> mesh;
    Ref<Node> rotazioneMeshSu;
    Ref<Node> rotazioneMeshGiu;
    Ref<SpriteRenderer> meshMacchinina;
    /// The engine's hum, which the car pitches and fades.
    Ref<AudioPlayer> motore;
    AudioClip suonoSplash;
    std::vector<AudioClip> suonoDanno;
    AudioClip suonoEsplosione;
    std::vector<AudioClip> suonoImpatto;
    Ref<ParticleEmitter> particelleFumo;
    Ref<ParticleEmitter> particelleSpruzzo;
    Ref<ParticleEmitter> particelleEsplosione;
    Ref<ParticleEmitter> particelleDanno;

    // The state of the car.
    /// Hits that it can still take before the one that explodes it.
    int vite = 0;
    /// Half, four fifths and all of `colore`: the body's colour with no, one and two lives left.
    std::array<Color, 3> colori{};
    bool isCadendo = false;
    bool isEsplodendo = false;
    /// A bump has it.
    bool isImbizzarrito = false;
    /// Both hold from the end of the countdown until the match is decided; a bump clears `canTap` for its
    /// length.
    bool canMove = false;
    bool canTap = false;
    /// Traffic does no harm, for `tempoInvincibile` after a hit.
    bool invincibile = false;
    float timerInvincibile = 0;
    /// The stick's last lean across the road, from -1 to 1.
    float sterzo = 0;
    /// The computer's: seconds since it last aimed, and how often it aims, set when play opens.
    float timerCPU = 0;
    float frequenzaCPU = 0.5F;
    /// Where the computer last aimed, and the way that it pushes.
    Vec2 posizioneDaRaggiungere;
    Vec3 direzione;
    /// The tween that fades the engine.
    TweenRef tweenMotore;

    /// Play opens.
    void Inizializza();
    /// The stick's keep event; it pushes the car while play is open and no bump has it.
    void OnJoystickKeep(Vec2 direzioneSchermo);
    /// Adds the steering force for `direzioneMondo`, in the world's axes.
    void ApplicaMovimento(Vec2 direzioneMondo) const;
    /// Takes input away and fades the engine out.
    void Blocca();
    void Cadi();
    void Esplodi();
    void Danno();
    /// The other car touched this one; ignored while a bump still has it.
    void Impatto(const Contact2D& contact);

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    /// The stick's direction in the world's axes.
    Vec2 DirezioneJoystick() const;
    Vec3 InclinazioneMesh() const;
    void GuidaCPU();
    void ImpostaFumo(int voce) const;
    /// Fades the engine to silence over `secondi`, in place of any fade under way.
    void SpegniMotore(float secondi);
    Routine Imbizzarrisci(Vec3 posizioneAltro, Vec2 puntoContatto);
    Routine Caduta();
    Routine Esplosione();
};

}  // namespace brenvale::traffic
