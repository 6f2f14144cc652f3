#pragma once

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/match/Giocatore.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::dance {

/// One pooled note. Its speaker moves it.
class NotaDiscoDance : public Component {
public:
    /// Takes the side's colour.
    Ref<SpriteRenderer> centro;
    Ref<Transizione> transizione;

    /// In flight, and so there to be caught.
    bool attivo = false;
    /// The computer has had its one chance at it.
    bool identificata = false;
    /// The side it flies to.
    Giocatore giocatore = Giocatore::ROSSO;

    void Inizializza(Giocatore lato, Color colore);
    void Parti();
    void Presa();
    void Disattiva();
};

using Note = std::vector<Ref<NotaDiscoDance>>;

}  // namespace brenvale::dance
