#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"

namespace brenvale::traffic {

class MacchininaTraffico;
class OstacoloTraffico;

/// A survival race on a scrolling road. Each side steers one car through the traffic; the first car that
/// explodes or falls into the sea loses, and the other side wins a second later. There is no score, so the
/// score display stays hidden.
class ControllerTraffico : public ControllerLivello {
public:
    // Set by the tree.
    /// World units a second at which the road, and with it the traffic, moves along +x; more makes the
    /// traffic come quicker. Set to 0 once the match is decided.
    float velocitaCorsa = 0;
    /// Past this x the road jumps back to minus it; twice it must be a whole number of the road's repeats.
    float sogliaResetStrada = 0;
    /// Past this x a vehicle goes back to the start of the road with a new type.
    float sogliaResetOstacoli = 0;
    /// Red's car, then blue's.
    std::vector<Ref<MacchininaTraffico>> macchinine;
    /// Every traffic vehicle.
    std::vector<Ref<OstacoloTraffico>> ostacoli;
    /// The road, moved along x.
    Ref<Node> strada;
    /// Its x and z are where the vehicles come back onto the road.
    Ref<Node> posizioneCorsiaSinistra;

    // The state of the match.
    /// A car has fallen or exploded: whatever happens to the other one after that changes nothing.
    bool partitaDecisa = false;

    void Avvio() override;
    /// Opens play for both cars; it does not call the base step.
    void Inizializza() override;
    /// Stops the road and the traffic, and takes both cars' input away. The first call decides the match.
    void BloccaTempo();

    /// The road and the traffic move from the tree's first frame, through the countdown too.
    void onFrame() override;

private:
    void MuoviStrada(float tempo) const;
    void MuoviOstacoli(float tempo) const;
};

}  // namespace brenvale::traffic
