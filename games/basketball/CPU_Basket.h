#pragma once

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "games/basketball/ControllerBasket.h"

namespace brenvale::basketball {

/// The computer. Its node is a virtual finger, which grabs the ball, carries it to a spot and throws.
class CPU_Basket : public Component {
public:
    /// The rules, the ball's touch area that it takes the ball by, the basket that it throws at, and the node
    /// that its virtual finger follows.
    Ref<ControllerBasket> controller;
    Ref<Touchable> touchablePalla;
    Ref<Node> canestroRosso;
    Ref<Node> myTrans;
    /// The middle of the line that it throws from.
    Vec3 posizioneIniziale;
    /// Seconds that it waits before it grabs; more makes a slower computer.
    float velocitaConCuiPrendePalla = 0.5F;
    float timerCanPrenderePalla = 0;
    bool pallaPresa = false;
    ToccoRef tocco;

    void Inizializza() { velocitaConCuiPrendePalla = controller->PrendiVelocitaConCuiPrendeLaPallaCPU(); }

    bool IsInVantaggio() const { return controller->punteggioBlu > controller->punteggioRosso; }
    bool IsInSvantaggio() const { return controller->punteggioBlu < controller->punteggioRosso; }
    bool IsInPareggio() const { return controller->punteggioBlu == controller->punteggioRosso; }

    void onAttach() override { myTrans = node(); }
    void onFirstFrame() override { posizioneIniziale = myTrans->position(); }
    void onFrame() override;

private:
    bool PuoPrenderePalla() const;
    void PrendiPalla();
    void LanciaPalla();
};

}  // namespace brenvale::basketball
