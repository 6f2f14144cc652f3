#pragma once

#include "engine/scene/Node.h"

namespace brenvale::traffic {

enum class TipoOstacoloTraffico { Autobus = 0, Macchina = 1, Camion = 2 };

/// One vehicle of the traffic. It waits off the road for `delay`, then joins it as a bus, a car or a lorry,
/// and takes a new type each time the controller brings it back to the start of the road. Each type is a
/// child with its own solid collider, tagged kTrafficTag, and the controller moves the vehicle by its
/// transform, so that it shoves the cars out of its way.
class OstacoloTraffico : public Component {
public:
    // Set by the tree.
    /// The type shown.
    TipoOstacoloTraffico tipoOstacolo = TipoOstacoloTraffico::Macchina;
    /// Scaled seconds before the vehicle joins the road; more keeps it away longer.
    float delay = 0;
    /// The share of the road's speed at which each type moves along +x. Below 1 it drives the cars' way,
    /// slower than they do; above 1 it comes towards them.
    float velocitaAutobus = 1;
    float velocitaMacchina = 1;
    float velocitaCamion = 1;
    /// The three vehicles, one shown at a time.
    Ref<Node> oggettoAutobus;
    Ref<Node> oggettoMacchina;
    Ref<Node> oggettoCamion;

    // The state of the vehicle.
    /// The share of the road's speed that it now moves at.
    float velocita = 1;
    /// On the road, moved by the controller.
    bool attivo = false;

    /// Draws a new type and shows it.
    void GeneraOstacolo();
    /// Shows the vehicle of `tipo` alone, at that type's speed.
    void Inizializza(TipoOstacoloTraffico tipo);

    void onFirstFrame() override { startRoutine(Avvia()); }

private:
    Routine Avvia();
};

}  // namespace brenvale::traffic
