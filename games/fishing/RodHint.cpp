/*
 * Swaps two hint pictures by the hook's distance from its rest, and hides itself once the rod's
 * player has scored.
 */
#include "games/fishing/RodHint.h"

#include "games/fishing/layout.h"

namespace brenvale::fishing {

void RodHint::onFrame() {
    if (rod->controller->GetPunteggioGiocatore(rod->giocatore) > 0) return node().setActive(false);
    // Sideways moves are left out, and the limit is 5.9 - 5 = 0.9.
    const bool isOut =
        distance(rod->amo->position().withX(0), rod->posizioneAmoIniziale.withX(0)) > kRestLine - kNetLine;
    swipe->setActive(!isOut);
    hold->setActive(isOut);
}

}  // namespace brenvale::fishing
