#include "games/pool/entry.h"

#include "app/content/Palette.h"
#include "games/pool/Content.h"

namespace brenvale::pool {

GameEntry entry() {
    return {
        {.id = "pool",
         .nome = StringaTradotta::Di("Pool", "Biliardo"),
         .descrizione = StringaTradotta::Di(
             "Pull back from the white ball and let go to shoot. Pot your 7 balls, and only then the "
             "black, to win.",
             "Tira indietro dalla palla bianca e lascia per colpire. Imbuca le tue 7 palle, e solo dopo la "
             "nera, per vincere."),
         .immagineHeader = art::card,
         .coloreSfondoGioco = Palette::kLeaf},
        tree};
}

}  // namespace brenvale::pool
