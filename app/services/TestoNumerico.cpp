/*
 * Reads whole numbers strictly from text and writes them with the thousands separator of the
 * system's language.
 */
#include "app/services/TestoNumerico.h"

#include <charconv>
#include <utility>

#include "engine/services/Application.h"

namespace brenvale::TestoNumerico {
namespace {

char SeparatoreMigliaia(Language lingua) {
    using enum Language;
    for (const Language conPunto :
         {Basque, Catalan, Danish, Dutch, Faroese, German, Greek, Icelandic, Indonesian, Italian, Portuguese,
          Romanian, SerboCroatian, Slovenian, Spanish, Turkish, Vietnamese}) {
        if (lingua == conPunto) return '.';
    }
    for (const Language conSpazio :
         {Afrikaans, Belarusian, Bulgarian, Czech, Estonian, Finnish, French, Hungarian, Latvian, Lithuanian,
          Norwegian, Polish, Russian, Slovak, Swedish, Ukrainian}) {
        if (lingua == conSpazio) return ' ';
    }
    // Covers English and each language not listed above.
    return ',';
}

}  // namespace

std::optional<std::int64_t> LeggiIntero64(std::string_view testo) {
    constexpr std::string_view kSpazi = " \t\r\n\v\f";
    const std::size_t inizio = testo.find_first_not_of(kSpazi);
    if (inizio == std::string_view::npos) return std::nullopt;
    testo = testo.substr(inizio, testo.find_last_not_of(kSpazi) - inizio + 1);
    // from_chars takes a minus but no plus, so a plus is cut off here; in "+-5" it stays, and the
    // parse fails.
    if (testo.starts_with('+') && !testo.starts_with("+-")) testo.remove_prefix(1);

    std::int64_t numero = 0;
    const auto [letto, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), numero);
    // The end check rejects leftovers: "12a" stops at the "a" and gives nothing.
    if (errore != std::errc() || letto != testo.data() + testo.size()) return std::nullopt;
    return numero;
}

std::optional<int> LeggiIntero(std::string_view testo) {
    const std::optional<std::int64_t> numero = LeggiIntero64(testo);
    // 3000000000 fits 64 bits but not a 32-bit int, so it gives nothing there.
    if (!numero || !std::in_range<int>(*numero)) return std::nullopt;
    return static_cast<int>(*numero);
}

std::string ConMigliaia(int numero) {
    std::string testo = std::to_string(numero);
    const char separatore = SeparatoreMigliaia(Application::systemLanguage());
    const std::size_t segno = numero < 0 ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come: -1234567
    // becomes -1234,567 and then -1,234,567. The sign is not counted as a digit, so -123 gets no
    // separator.
    for (std::size_t fine = testo.size(); fine > segno + 3; fine -= 3) testo.insert(fine - 3, 1, separatore);
    return testo;
}

}  // namespace brenvale::TestoNumerico
