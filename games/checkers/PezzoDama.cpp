/*
 * Carries a piece through its life: set up for a side, marked while it must capture, crowned, and
 * taken. The flags change at once while the transitions run on, so rules should read the flags and
 * not what is visible.
 */
#include "games/checkers/PezzoDama.h"

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "games/checkers/ControllerDama.h"

namespace brenvale::checkers {

void PezzoDama::Inizializza(Giocatore proprietario, ControllerDama& partita) {
    giocatore = proprietario;
    controller = partita;
    // A pooled copy comes back as it was left.
    isKing = puoMangiare = puoMuoversi = false;
    // Hidden outright, without a transition, so that a reused piece does not show its old crown or
    // ring fading.
    corona->setActive(false);
    selettore->setActive(false);
    sprite->setColor(IsRosso(giocatore) ? coloreRosso : coloreBlu);
    TransizioneExtensionMethod::Appari(sprite->node());
}

void PezzoDama::SegnaComeObbligatorio() const {
    TransizioneExtensionMethod::Appari(selettore);
}

void PezzoDama::RimuoviSelezioneObbligatoria() const {
    // Skips pieces whose ring is not showing, so this can be called on any piece.
    if (selettore->isActive()) TransizioneExtensionMethod::Scompari(selettore);
}

void PezzoDama::Promuovi() {
    isKing = true;
    TransizioneExtensionMethod::Appari(corona);
}

void PezzoDama::Muori() {
    RimuoviSelezioneObbligatoria();
    // The piece's own node is switched off through the callback, so the image can finish vanishing
    // first.
    TransizioneExtensionMethod::Scompari(sprite->node(), /*disattiva=*/true,
                                         callback(node(), &Node::setActive, false));
}

}  // namespace brenvale::checkers
