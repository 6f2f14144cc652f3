#pragma once

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/physics2d/Body2D.h"
#include "games/air-hockey/ControllerHockey.h"

namespace brenvale::air_hockey {

/// A paddle that follows one finger inside its own half, or the puck when the computer plays it.
class HockeyPaddle : public Component {
public:
    /// The side that it plays for.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The rules, which say whether the computer plays it and when play is open.
    Ref<ControllerHockey> controllerLivello;
    /// The paddle's radius in world units; more keeps it further from the rails and the centre line.
    float raggioPaddle = 0;
    /// The share of the way to its finger, from 0 to 1, that it covers in one move; more follows the finger
    /// more tightly.
    float velocitaLerp = 0;
    /// That share for the computer at full strength; more makes the computer's paddle quicker.
    float modificatoreLerpCPU = 0.2F;

    /// Its body, moved towards the finger or the puck at each physics step.
    Ref<Body2D> myRigidbody;
    /// A finger holds it: the one in `toccoCheHaPremuto`.
    bool preso = false;
    ToccoRef toccoCheHaPremuto;
    /// Known to the computer's paddle only.
    Ref<Node> puck;

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    void MuoviVerso(Vec2 meta) const;
    Vec2 DentroLaMetaCampo(Vec2 punto) const;
};

}  // namespace brenvale::air_hockey
