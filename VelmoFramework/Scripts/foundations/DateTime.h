#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brenvale {

/// A calendar date and a time of day, in no particular time zone.
struct DateTime {
    /// 100 ns each, since 1 January of year 1, like `Application::localTicks`.
    std::int64_t ticks = 0;

    /// Nothing for a date or a time that does not exist, or a year outside 1..9999.
    static std::optional<DateTime> Crea(int anno, int mese, int giorno, int ore = 0, int minuti = 0,
                                        int secondi = 0);

    auto operator<=>(const DateTime&) const = default;
};

namespace VelmoFramework {

/// "dd/MM/yyyy HH:mm:ss", or only the date.
std::string ConvertiDateTimeInStringa(DateTime dateTime, bool orario = true);
inline std::string ToStringa(DateTime dateTime, bool orario = true) {
    return ConvertiDateTimeInStringa(dateTime, orario);
}

/// Nothing for a text in neither of the two forms.
std::optional<DateTime> ConvertiStringaInDateTime(std::string_view dateTime);
inline std::optional<DateTime> ToDateTime(std::string_view stringa) {
    return ConvertiStringaInDateTime(stringa);
}

}  // namespace VelmoFramework
}  // namespace brenvale
