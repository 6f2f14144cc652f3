#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::pirates {

class NavePirata;

/// The part of a shield that the balls strike.
class Scudo : public Component {
public:
    /// Its ship and side.
    Ref<NavePirata> nave;
    Giocatore giocatore = Giocatore::ROSSO;
    /// Its y is the line beyond which this shield no longer sends a ball back.
    Ref<Node> puntoDiNonRitornoPalla;

    /// Tells the ship, and gives the shield's side.
    Giocatore Colpito() const;
};

}  // namespace brenvale::pirates
