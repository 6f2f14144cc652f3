#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whole numbers as the server, the preferences and the screen write them.
namespace brenvale::TestoNumerico {

// Decimal digits with an optional sign, and blanks round them. Nothing for a number that does not fit.
std::optional<int> LeggiIntero(std::string_view testo);
std::optional<std::int64_t> LeggiIntero64(std::string_view testo);

/// With the digit grouping of the device's language: 12,345 in English.
std::string ConMigliaia(int numero);

}  // namespace brenvale::TestoNumerico
