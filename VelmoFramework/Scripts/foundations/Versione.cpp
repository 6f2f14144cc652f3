/*
 * Parses a dotted version into three numbers, rebuilds its text from them and compares versions by
 * number. The constructor cuts the text with Dividi and LeggiParte reads the first three pieces by
 * index; further pieces are ignored.
 */
#include "VelmoFramework/Scripts/foundations/Versione.h"

#include <tuple>

#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "engine/scene/Log.h"

namespace brenvale {
namespace {

int LeggiParte(const std::vector<std::string_view>& parti, std::size_t indice) {
    if (indice >= parti.size()) return 0;
    const std::optional<int> numero = VelmoFramework::LeggiIntero(parti[indice]);
    if (!numero) Log::warning("VERSIONE: Devi nominare la versione dello script in formato 1.0.0");
    return numero.value_or(0);
}

}  // namespace

Versione::Versione(std::string_view stringa) {
    const auto parti = VelmoFramework::Dividi(stringa, ".");
    majorVersion = LeggiParte(parti, 0);
    minorVersion = LeggiParte(parti, 1);
    hotfixVersion = LeggiParte(parti, 2);
    // Built from the numbers, not copied, so "1.2" and "1.2.0" share one text and one hash as well
    // as comparing equal.
    stringaVersione = std::to_string(majorVersion) + "." + std::to_string(minorVersion) + "." +
                      std::to_string(hotfixVersion);
}

void Versione::Stampa() const {
    Log::info(stringaVersione);
}

std::strong_ordering Versione::operator<=>(const Versione& altra) const {
    // Numbers are compared, not text, so 1.10.0 comes after 1.9.0.
    return std::tie(majorVersion, minorVersion, hotfixVersion) <=>
           std::tie(altra.majorVersion, altra.minorVersion, altra.hotfixVersion);
}

}  // namespace brenvale
