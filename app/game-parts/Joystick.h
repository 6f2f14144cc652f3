#pragma once

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// A joystick that lies in the game's world. Bind its three handlers to a Touchable that covers all the
/// ground a thumb may stray over; a finger one world unit from the node is a full deflection.
class Joystick : public Component {
public:
    /// Takes the direction from the keyboard instead.
    bool WASD = false;
    /// No longer than 1. A computer opponent may write it, and the knob then shows that.
    Vec2 direzione;
    Ref<Node> manopola;
    /// World units that the knob travels at full deflection.
    float modificatoreManopola = 1;
    /// Seconds for the knob to come back.
    float tempoRitorno = 0.3F;
    /// True in the x-z plane, false in the x-y plane.
    bool orientatoSuAsseY = true;

    Event<> eventoOnKeep;
    Event<> eventoOnPress;
    Event<> eventoOnRelease;

    ToccoRef toccoCheHaPremuto;
    bool premuto = false;

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);

    void onFirstFrame() override { toccoCheHaPremuto = nullptr; }
    void onFrame() override;
};

}  // namespace brenvale
