#pragma once

#include <optional>
#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::racing {

class Macchinina;
class WaypointMacchinina;

/// A race in laps. A lap is a point, and the first side to `punteggioPerVincere` laps wins.
class ControllerMacchinine : public ControllerLivello {
public:
    // Set by the tree.
    /// The two cars.
    Ref<Macchinina> macchininaRossa;
    Ref<Macchinina> macchininaBlu;
    /// Played at each lap.
    AudioClip suonoGiroCompletato;

    // Set by Avvio.
    /// The active checkpoints in the scene; a lap needs the one numbered one less than this.
    int numeroCheckPoint = 0;
    /// The computer's route: entry i is the waypoint numbered i, or empty where there is none. Only in a
    /// match against the computer.
    std::optional<std::vector<Ref<WaypointMacchinina>>> listaWaypoint;

    void Avvio() override;
    static int PrendiNumeroCheckPoint();
    void PrendiWaypoint();
    /// The side has driven a lap.
    void GiroCompletato(Giocatore giocatore);
    /// Ends the race. Only the first call counts, even when both cars finish in one physics step.
    void Vittoria(Giocatore giocatore, float tempoAttesa = 0) override;
};

}  // namespace brenvale::racing
