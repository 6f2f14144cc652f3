/*
 * Picks the entry of a translated text that fits the language in use, with the first entry as the
 * fallback.
 */
#include "app/services/StringaTradotta.h"

#include <algorithm>

#include "engine/services/Application.h"

namespace brenvale {
namespace {

// The pointer leads into the list of `stringa`, so it holds only while that list is unchanged.
const Traduzione* entryInUse(const StringaTradotta& stringa) {
    return ScegliTraduzione(stringa.listaTraduzioni,
                            stringa.debug ? stringa.lingua : Application::systemLanguage());
}

}  // namespace

const Traduzione* ScegliTraduzione(std::span<const Traduzione> lista, Language lingua) {
    if (lista.empty()) return nullptr;
    const auto found = std::ranges::find(lista, lingua, &Traduzione::lingua);
    return found != lista.end() ? &*found : &lista.front();
}

StringaTradotta StringaTradotta::Di(std::string inglese, std::string italiano) {
    StringaTradotta stringa;
    // Relies on the default list, which has English first and Italian second.
    stringa.listaTraduzioni[0].testo = std::move(inglese);
    stringa.listaTraduzioni[1].testo = std::move(italiano);
    return stringa;
}

std::optional<std::string> StringaTradotta::GetStringaTradotta() const {
    const Traduzione* entry = entryInUse(*this);
    // A blank entry still counts: it gives an empty string, not nothing.
    return entry != nullptr ? std::optional(entry->testo) : std::nullopt;
}

int StringaTradotta::GetResize() const {
    const Traduzione* entry = entryInUse(*this);
    return entry != nullptr ? entry->resize : 0;
}

}  // namespace brenvale
