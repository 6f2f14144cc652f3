/*
 * Tracks whether a note can be caught: a catch clears attivo at once and leaves the node to its
 * transition, whereas Disattiva switches the node off directly.
 */
#include "games/dance/NotaDiscoDance.h"

#include "engine/scene/Node.h"

namespace brenvale::dance {

void NotaDiscoDance::Inizializza(Giocatore lato, Color colore) {
    centro->setColor(colore);
    giocatore = lato;
}

void NotaDiscoDance::Parti() {
    attivo = true;
    identificata = false;
}

void NotaDiscoDance::Presa() {
    attivo = false;
    transizione->Scompari();
}

void NotaDiscoDance::Disattiva() {
    attivo = false;
    identificata = false;
    node().setActive(false);
}

}  // namespace brenvale::dance
