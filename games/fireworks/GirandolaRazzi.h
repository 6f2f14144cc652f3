#pragma once

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/content/AudioClip.h"
#include "engine/scene/Node.h"

namespace brenvale::fireworks {

class ControllerFireworks;
class DragoCinese;
class Razzo;

/// One side's spinning wheel, with one rocket in a slot on its rim. Its up axis points straight at the other
/// side. A press launches the rocket the way it points; the computer presses on its own.
class GirandolaRazzi : public Component {
public:
    // Set by the tree.
    /// Whose wheel this is.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The wheel's touch area, hidden when the computer plays it.
    Ref<Touchable> touchable;
    Ref<DragoCinese> drago;
    Ref<ControllerFireworks> controllerFireworks;
    /// The part that spins, and the slot on it that a loaded rocket sits in.
    Ref<Node> girandola;
    Ref<Node> incavo;
    /// What a launched rocket is moved under, so that it leaves the spin behind.
    Ref<Node> container;
    /// Shown with its entry transition when a rocket hits this side's wall.
    Ref<Transizione> spriteDanno;
    /// The wheel's one rocket, reused for every shot.
    Ref<Razzo> razzo;
    /// Heard when a rocket hits this side's wall.
    AudioClip suonoColpito;
    /// Where the dragon starts its crossing, and the x at which it ends.
    Ref<Node> posizioneDragoSpawn;
    Ref<Node> posizioneDragoDisattivato;

    // The state of the wheel.
    /// Degrees a second, written by the controller every frame.
    float velocitaGirandola = 0;
    /// A rocket is loaded and ready; one is being loaded.
    bool isRazzoDisponibile = false;
    bool isCreandoRazzo = false;
    /// The side's dragon is crossing.
    bool isDragoAttivo = false;
    /// The computer plays this wheel, and its press sequence is running.
    bool cpu = false;
    bool isSparando = false;

    void onFirstFrame() override;
    void onFrame() override;

    void Premi();
    void InizializzaCPU();
    /// Loads the rocket after `ritardo` seconds of real time, and the slot's own beats.
    void CreaRazzo(float ritardo);
    void SpawnaDrago();
    void MuroColpito();
    GirandolaRazzi& Avversario() const;
    /// Stops the computer's running press sequence.
    void FermaSparo();
    void DragoScomparso();

private:
    Routine Ricarica(float ritardo);
    Routine Sparo();

    RoutineHandle sparo_;
};

}  // namespace brenvale::fireworks
