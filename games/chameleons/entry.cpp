#include "games/chameleons/entry.h"

#include "app/content/Palette.h"
#include "games/chameleons/Content.h"

namespace brenvale::chameleons {

Gioco card() {
    return {
        .nome = StringaTradotta::Di("Chameleons", "Camaleonti"),
        .descrizione = StringaTradotta::Di(
            "As the chameleon, tap the dragonfly to shoot your tongue at it: a miss costs a life. As the "
            "dragonfly, steer with your thumb and dodge. The roles swap after each turn, and the last "
            "with lives wins.",
            "Da camaleonte, tocca la libellula per colpirla con la lingua: se manchi perdi una vita. Da "
            "libellula, guidala col pollice e schiva. I ruoli si scambiano a ogni turno e vince chi resta "
            "con delle vite."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::chameleons
