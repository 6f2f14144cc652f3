/*
 * Scrolls the road and the traffic along +x from one shared speed, and opens or closes play for
 * both cars. The cars read its flag and its list of vehicles, and the one that is lost calls back
 * to stop everything.
 */
#include "games/traffic/ControllerTraffico.h"

#include "app/shell/Controller.h"
#include "games/traffic/MacchininaTraffico.h"
#include "games/traffic/OstacoloTraffico.h"

namespace brenvale::traffic {

void ControllerTraffico::Avvio() {
    ControllerLivello::Avvio();
    macchinine.at(1)->CPU = CPU;
    controller->NascondiUIPunteggio();
}

void ControllerTraffico::Inizializza() {
    inizializzato = true;
    canTap = true;
    for (const Ref<MacchininaTraffico>& macchinina : macchinine) macchinina->Inizializza();
}

// A car calls this before it starts its own engine fade, since Blocca starts one on both cars and
// the later fade replaces it.
void ControllerTraffico::BloccaTempo() {
    partitaDecisa = true;
    velocitaCorsa = 0;
    for (const Ref<MacchininaTraffico>& macchinina : macchinine) macchinina->Blocca();
}

void ControllerTraffico::onFrame() {
    const float tempo = Time::delta();
    MuoviStrada(tempo);
    MuoviOstacoli(tempo);
}

void ControllerTraffico::MuoviStrada(float tempo) const {
    Vec3 posizione = strada->position();
    posizione.x += tempo * velocitaCorsa;
    if (posizione.x > sogliaResetStrada) posizione.x = -sogliaResetStrada;
    strada->setPosition(posizione);
}

void ControllerTraffico::MuoviOstacoli(float tempo) const {
    for (const Ref<OstacoloTraffico>& ostacolo : ostacoli) {
        if (!ostacolo->attivo) continue;
        Node& veicolo = ostacolo->node();
        Vec3 posizione = veicolo.position();
        // The vehicle's factor scales the road's speed: 4 units a second at a factor of 1.5 gives
        // 6.
        posizione.x += tempo * velocitaCorsa * ostacolo->velocita;
        if (posizione.x > sogliaResetOstacoli) {
            const Vec3 inizio = posizioneCorsiaSinistra->position();
            // Only y is kept, so the vehicle comes back in its own lane.
            posizione = {inizio.x, posizione.y, inizio.z};
            veicolo.setPosition(posizione);
            ostacolo->GeneraOstacolo();
            continue;
        }
        veicolo.setPosition(posizione);
    }
}

}  // namespace brenvale::traffic
