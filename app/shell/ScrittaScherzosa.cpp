/*
 * Watches the caption's height against two marks and steps through its texts in a circle.
 */
#include "app/shell/ScrittaScherzosa.h"

#include "app/services/Traduzione_UI.h"

namespace brenvale {

void ScrittaScherzosa::onFrame() {
    const float y = node().position().y;
    if (!scrittaCambiata && y < posizioneCambio->position().y) CambiaScritta();
    if (y > posizioneRitorno->position().y) scrittaCambiata = false;
}

void ScrittaScherzosa::CambiaScritta() {
    if (stringhe.empty()) return;
    // Advances before showing, so three texts come up as 1, 2, 0.
    indice = (indice + 1) % static_cast<int>(stringhe.size());
    scrittaTraduzione->Mostra(stringhe[static_cast<std::size_t>(indice)]);
    scrittaCambiata = true;
}

}  // namespace brenvale
