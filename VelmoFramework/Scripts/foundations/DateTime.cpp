#include "VelmoFramework/Scripts/foundations/DateTime.h"

#include <algorithm>
#include <chrono>

#include "VelmoFramework/Scripts/foundations/Testo.h"

namespace brenvale {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr chrono::sys_days kPrimoGiorno = chrono::year{1} / chrono::January / 1;
constexpr std::string_view kFormaData = "00/00/0000";
constexpr std::string_view kFormaCompleta = "00/00/0000 00:00:00";

std::string Cifre(std::int64_t numero, std::size_t quante = 2) {
    const std::string cifre = std::to_string(numero);
    return std::string(quante - std::min(quante, cifre.size()), '0') + cifre;
}

/// In `forma`, a 0 stands for any digit.
bool HaForma(std::string_view testo, std::string_view forma) {
    return std::ranges::equal(
        testo, forma, [](char c, char atteso) { return atteso == '0' ? c >= '0' && c <= '9' : c == atteso; });
}

}  // namespace

std::optional<DateTime> DateTime::Crea(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    const auto tra = [](int numero, int minimo, int massimo) {
        return numero >= minimo && numero <= massimo;
    };
    if (!tra(anno, 1, 9999) || !tra(mese, 1, 12) || !tra(giorno, 1, 31)) return std::nullopt;
    if (!tra(ore, 0, 23) || !tra(minuti, 0, 59) || !tra(secondi, 0, 59)) return std::nullopt;
    const chrono::year_month_day data = chrono::year{anno} / mese / giorno;
    if (!data.ok()) return std::nullopt;
    const Ticks orario = chrono::hours{ore} + chrono::minutes{minuti} + chrono::seconds{secondi};
    return DateTime{(chrono::sys_days{data} - kPrimoGiorno + orario).count()};
}

std::string VelmoFramework::ConvertiDateTimeInStringa(DateTime dateTime, bool orario) {
    const Ticks trascorso{std::max<std::int64_t>(dateTime.ticks, 0)};
    const auto giorni = chrono::floor<chrono::days>(trascorso);
    const chrono::year_month_day data{kPrimoGiorno + giorni};
    std::string testo =
        Cifre(unsigned{data.day()}) + "/" + Cifre(unsigned{data.month()}) + "/" + Cifre(int{data.year()}, 4);
    if (!orario) return testo;
    const chrono::hh_mm_ss ora{trascorso - giorni};
    return testo + " " + Cifre(ora.hours().count()) + ":" + Cifre(ora.minutes().count()) + ":" +
           Cifre(ora.seconds().count());
}

std::optional<DateTime> VelmoFramework::ConvertiStringaInDateTime(std::string_view dateTime) {
    if (!HaForma(dateTime, kFormaData) && !HaForma(dateTime, kFormaCompleta)) return std::nullopt;
    const auto campi = Dividi(dateTime, "/ :");
    const auto campo = [&campi](std::size_t i) {
        return i < campi.size() ? LeggiIntero(campi[i]).value_or(0) : 0;
    };
    return DateTime::Crea(campo(2), campo(1), campo(0), campo(3), campo(4), campo(5));
}

}  // namespace brenvale
