#pragma once

#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"

namespace brenvale::swords {

class ControllerSpade;
class Spada;

/// Blue, played by the computer through a virtual finger on its own node: it takes each new sword, holds it
/// for a time that its level draws, and throws it at one of two aiming points with a short drag.
class CPU_Spada : public Component {
public:
    // Set by the tree.
    /// The rules, whose blue sword it takes and whose level sets its holding time.
    Ref<ControllerSpade> controllerSpade;
    /// The finger, which presses the field's steering area and the current blue sword's.
    Ref<ToccoVirtuale> toccoVirtuale;
    /// The field's steering area, which the finger always serves.
    Ref<Touchable> areaCampo;
    /// The two points that it throws toward.
    Ref<Node> bersaglioA;
    Ref<Node> bersaglioB;

    // The state of the computer.
    /// It holds a sword, and a throw is under way.
    bool spadaInMano = false;
    bool isLanciandoSpada = false;
    /// Seconds that it has held the sword, and that it holds one before throwing.
    float timerSpadaPresa = 0;
    float sogliaPrimaDiLanciare = 0.5F;

    void Inizializza();
    void PrendiSpada();
    void LanciaSpada();
    void LasciaSpada();
    /// Points the finger at the side's new sword, which takes only virtual fingers.
    void NuovaSpada(Spada& spada);

    void onFrame() override;
};

}  // namespace brenvale::swords
