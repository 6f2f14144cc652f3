#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/match/ControllerLivello.h"

namespace brenvale::chameleons {

class Camaleonte;
class LibellulaCamaleonte;

/// A hunt in two halves. One side is the chameleon, which shoots its tongue wherever its player touches; the
/// other steers the dragonfly with its stick. A miss costs the chameleon's side a life. The chameleon's turn
/// ends after a catch, after its tries, or when its side runs out of lives in a first half; then the roles
/// swap and the view turns over. The scores are the lives, and a match is decided only in a second half.
class ControllerCamaleonti : public ControllerLivello {
public:
    // Set by the tree.
    /// Tries in one chameleon turn; also the lives that both sides get back when both have run out. More
    /// gives each turn longer.
    int tentativiMassimi = 0;
    /// Lives of each side at the start. More makes a longer match.
    int vitaIniziale = 0;
    /// Seconds between the computer chameleon's licks, at strength 0 (x) and 1 (y). Smaller licks sooner.
    Vec2 intervalloFrequenzaCPU;
    /// Seconds between the computer dragonfly's new headings, at strength 0 (x) and 1 (y). Smaller makes it
    /// harder to follow.
    Vec2 intervalloFrequenzaCPULibellula;
    /// World units: the radius of the computer chameleon's aiming error, at strength 0 (x) and 1 (y). Larger
    /// misses more.
    Vec2 intervalloPrecisioneCPU;
    /// The two pieces.
    Ref<Camaleonte> camaleonte;
    Ref<LibellulaCamaleonte> libellulaCamaleonte;
    /// The camera's node, which turns over at each swap.
    Ref<Node> telecamera;
    /// The sticks of the two sides, both bound to the dragonfly; only the flier's is on.
    Ref<JoystickMobile> joystickRosso;
    Ref<JoystickMobile> joystickBlu;

    // The state of the match.
    /// 0 in a first half and 1 in a second; it flips at every swap.
    int turno = 0;
    /// The side that plays the chameleon; it flips at every swap, so a second half goes with blue.
    Giocatore turnoCamaleonte = Giocatore::ROSSO;
    /// A swap is running.
    bool isCambiandoTurno = false;

    void Avvio() override;
    void Inizializza() override;
    /// Starts the swap of the roles, unless one is running.
    void CambiaTurno();
    /// The chameleon's tongue missed.
    void ColpoMancato();
    /// The chameleon caught the dragonfly.
    void PrendiLibellula();
    /// The stick of the side now flying the dragonfly.
    Ref<JoystickMobile> PrendiJoystick() const;
    /// The side that flies the dragonfly now.
    Giocatore turnoLibellula() const { return Inverso(turnoCamaleonte); }

private:
    Routine EntrataIniziale();
    Routine RoutineCambiaTurno();
};

}  // namespace brenvale::chameleons
