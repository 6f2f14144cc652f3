#pragma once

#include "app/match/Giocatore.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::checkers {

class ControllerDama;

/// A pooled piece: a man until it is crowned, then a king. Where it stands is the board's to know.
class PezzoDama : public Component {
public:
    /// The side that it belongs to.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The tint of the image on each side.
    Color coloreRosso;
    Color coloreBlu;
    Ref<SpriteRenderer> sprite;
    /// Shows once the piece is crowned.
    Ref<Node> corona;
    /// Shows while the piece must capture.
    Ref<Node> selettore;

    /// It has been crowned, and moves backwards too.
    bool isKing = false;
    /// Its latest move list holds captures.
    bool puoMangiare = false;
    /// Its latest move list is not empty.
    bool puoMuoversi = false;
    Ref<ControllerDama> controller;

    void Inizializza(Giocatore proprietario, ControllerDama& partita);
    void SegnaComeObbligatorio() const;
    void RimuoviSelezioneObbligatoria() const;
    void Promuovi();
    /// Leaves through its transition, and goes back to its pool. Its square is the caller's to empty.
    void Muori();
    // Kept for bindings; a selection shows through the controller's markers.
    void Seleziona() {}
    void Deseleziona() {}
};

}  // namespace brenvale::checkers
