#include "games/money-grab/TavoloRubasoldi.h"

#include <string>

#include "engine/scene/Log.h"

namespace brenvale::money_grab {

void TavoloRubasoldi::AggiungiTocco(const Tocco& tocco) {
    listaTocchiPresenti.emplace_back(tocco);
}

void TavoloRubasoldi::RimuoviTocco(const Tocco& tocco) {
    std::erase(listaTocchiPresenti, ToccoRef{tocco});
}

void TavoloRubasoldi::onFrame() {
    // The count goes to the log as it changes, rather than every frame, to keep the log readable.
    if (listaTocchiPresenti.size() == contati_) return;
    contati_ = listaTocchiPresenti.size();
    Log::info("Tocchi sul tavolo: " + std::to_string(contati_));
}

}  // namespace brenvale::money_grab
