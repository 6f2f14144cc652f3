#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Curve.h"

/// UTF-8 text. None of it depends on the machine's locale.
namespace brenvale::VelmoFramework {

/// Ignoring case covers the Latin, Greek and Cyrillic alphabets. The app has one culture, which is ordinal.
enum class TipoComparazione { CurrentCulture, CurrentCultureIgnoreCase, Ordinal, OrdinalIgnoreCase };

/// Cuts at each of the characters of `separatori`. Empty pieces are kept; all of them point into `testo`.
std::vector<std::string_view> Dividi(std::string_view testo, std::string_view separatori);
/// Cuts at each of the characters of `separators`, drops the empty pieces and joins the rest with `newVal`.
std::string Replace(std::string_view s, std::string_view separators, std::string_view newVal);
bool Contains(std::optional<std::string_view> source, std::string_view parolaDaTrovare,
              TipoComparazione tipoComparazione);

// Nothing unless the whole text, white space at its ends apart, is a decimal number that fits.
std::optional<int> LeggiIntero(std::string_view testo);
std::optional<float> LeggiDecimale(std::string_view testo);
/// The shortest text that reads back as the same number.
std::string ScriviDecimale(float numero);

/// Safe mode writes `-` and `_` for `+` and `/`, so that the result can name a file.
std::string ToBase64(std::string_view stringa, bool safeMode = false);
/// Nothing when the text is not padded Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view stringa, bool safeMode = false);

std::string StampaKeyframe(const CurveKey& keyframe);
/// Logs every key, and returns the empty text.
std::string StampaCurvaAnimazione(const Curve& curva);

}  // namespace brenvale::VelmoFramework
