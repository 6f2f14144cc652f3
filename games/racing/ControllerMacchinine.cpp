/*
 * Keeps a race's laps and its end. Avvio counts the gates and, against the computer, gathers the
 * route and readies the blue car. After that the cars report laps through GiroCompletato, which
 * scores them and calls Vittoria at the winning count.
 */
#include "games/racing/ControllerMacchinine.h"

#include <ranges>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/shell/Controller.h"
#include "engine/scene/World.h"
#include "games/racing/CheckpointMacchinina.h"
#include "games/racing/Macchinina.h"
#include "games/racing/WaypointMacchinina.h"

namespace brenvale::racing {

void ControllerMacchinine::Avvio() {
    ControllerLivello::Avvio();
    numeroCheckPoint = PrendiNumeroCheckPoint();
    // Passed on before Inizializza, which reads the flag to decide whether to cut the top speed.
    macchininaBlu->CPU = CPU;
    if (!CPU) return;
    PrendiWaypoint();
    macchininaBlu->Inizializza();
}

int ControllerMacchinine::PrendiNumeroCheckPoint() {
    const auto checkpoints = world().findAll<CheckpointMacchinina>();
    return static_cast<int>(std::ranges::count_if(
        checkpoints, [](const Ref<CheckpointMacchinina>& checkpoint) { return checkpoint->isEnabled(); }));
}

void ControllerMacchinine::PrendiWaypoint() {
    const std::vector<Ref<WaypointMacchinina>> trovati = world().findAll<WaypointMacchinina>();
    // One slot for each waypoint found: with three numbered 0, 1 and 5, the 5 is dropped and slot
    // 2 stays empty, which SterzaCPU checks for.
    std::vector<Ref<WaypointMacchinina>> lista(trovati.size());
    for (const Ref<WaypointMacchinina>& waypoint : trovati) {
        const int numero = waypoint->numeroWaypoint;
        if (numero >= 0 && numero < static_cast<int>(lista.size()))
            lista[static_cast<std::size_t>(numero)] = waypoint;
    }
    listaWaypoint = std::move(lista);
}

void ControllerMacchinine::GiroCompletato(Giocatore giocatore) {
    Play(suonoGiroCompletato, 1, 0, 1, 0);
    int& punteggio = IsRosso(giocatore) ? punteggioRosso : punteggioBlu;
    ++punteggio;
    controller->Punto(giocatore, punteggio, /*lampeggia=*/true);
    if (punteggio >= punteggioPerVincere) Vittoria(giocatore);
}

void ControllerMacchinine::Vittoria(Giocatore giocatore, float /*tempoAttesa*/) {
    if (vinto) return;
    vinto = true;
    // Macchinina::onPhysicsStep stops steering and driving once this is false.
    canTap = false;
    macchininaBlu->Blocca();
    macchininaRossa->Blocca();
    controller->Vittoria(giocatore);
}

}  // namespace brenvale::racing
