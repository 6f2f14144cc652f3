/*
 * Passes a ball's hit on to the ship and answers with the side.
 */
#include "games/pirates/Scudo.h"

#include "games/pirates/NavePirata.h"

namespace brenvale::pirates {

Giocatore Scudo::Colpito() const {
    nave->Colpito();
    return giocatore;
}

}  // namespace brenvale::pirates
