#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/match/Giocatore.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics2d/Body2D.h"

namespace brenvale::dung_beetles {

class ControllerStercorari;

/// A dung beetle, steered by its side's stick: it turns toward the stick's way and walks along its own up
/// axis, slower while it leans on the ball. Against the computer, blue writes its own stick, heading for the
/// point of the guide zone it stands in, with now and then a detour in a random direction.
class Stercorario : public Component {
public:
    /// The side it plays for.
    Giocatore giocatore = Giocatore::ROSSO;
    /// World units a second at full deflection; more makes a faster beetle. The computer's is this times its
    /// strength.
    float velocitaMovimento = 5;
    /// The share a second by which the body turns to the stick's way; more turns it quicker.
    float velocitaLerpRotazione = 8;
    /// World units taken off the ball's radius for the test of touching it; more means the beetle must press
    /// closer before it slows.
    float scartoDistanzaLetame = 0;
    /// The share of the speed that is left while touching the ball; less makes pushing harder work.
    float velocitaRidotta = 0.8F;
    /// World units a second above which the beetle counts as walking; more lets it creep without its legs.
    float sogliaFermo = 0.1F;
    /// World units a second at which the footsteps reach full volume; more keeps them quieter.
    float velocitaMassimaPassi = 4;
    /// The footsteps' volume at that speed, 0 to 1.
    float volumePassiMassimo = 0.5F;
    /// Degrees the head may turn either way; more lets it look further round.
    float angoloRotazioneTestaMassimo = 12;
    /// The share a second by which the head turns toward its mark; more makes a twitchier head.
    float velocitaRotazioneTesta = 6;
    /// Seconds a computer detour lasts, at weakness 0 (x) and 1 (y); more wastes more of the computer's time.
    Vec2 intervalloDurataFollia{0.2F, 0.8F};
    /// Seconds between computer detours, at strength 0 (x) and 1 (y); more makes them rarer.
    Vec2 intervalloFrequenzaFollia{2, 6};
    /// With the boolean IsWalking.
    Ref<StateMachine> animator;
    /// The body's picture; it turns with the body, whose up axis is the walking direction.
    Ref<Node> mesh;
    /// Its up axis points from the ball to the head, so its picture faces the other way.
    Ref<Node> testa;
    Ref<ControllerStercorari> controller;
    /// Loops for the whole match.
    Ref<AudioPlayer> suonoPassi;
    Ref<JoystickMobile> joystick;
    Ref<Body2D> myRigid;

    /// Seconds of the frame being run.
    float deltaTime = 0;
    bool isWalking = false;
    bool isToccandoSterco = false;
    /// Taken on the first frame.
    Vec3 posizioneIniziale;
    Quat rotazioneIniziale;
    /// The computer's goal, set by the guide zone it stands in.
    Vec3 posizioneDaRaggiungere;
    /// The tree's `velocitaMovimento`, taken on the first frame.
    float velocitaIniziale = 0;
    /// Seconds to the computer's next detour, its heading, and whether a detour is running.
    float timerFollia = 0;
    Vec3 direzioneCPU;
    bool isFolle = false;

    /// Back to its start, facing as it did.
    void Resetta();

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerStay2D(const Contact2D& contact) override;

private:
    void AggiornaCPU();
    void Muovi();
    void GiraTesta() const;
    Routine Follia();
};

}  // namespace brenvale::dung_beetles
