#include "games/air-hockey/entry.h"

#include "app/content/Palette.h"
#include "games/air-hockey/Content.h"

namespace brenvale::air_hockey {

GameEntry entry() {
    return {{.id = "air-hockey",
             .nome = StringaTradotta::Di("Air hockey", "Air hockey"),
             .descrizione = StringaTradotta::Di(
                 "Drag your paddle and knock the puck into the far goal. The first to score 5 goals wins.",
                 "Trascina il tuo piattino e spedisci il disco nella porta avversaria. Vince il primo che "
                 "segna 5 gol."),
             .immagineHeader = art::card,
             .coloreSfondoGioco = Palette::kPlum},
            tree};
}

}  // namespace brenvale::air_hockey
