/*
 * Turns a language code and an optional country code into a Language. Chinese is decided by
 * country alone, and other codes are looked up in a table where several may share a value: "nb",
 * "nn" and "no" all give Norwegian.
 */
#include "engine/services/Language.h"

#include <utility>

namespace brenvale {
namespace {

using enum Language;

// clang-format off
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Afrikaans},     {"ar", Arabic},     {"be", Belarusian}, {"bg", Bulgarian},     {"bs", SerboCroatian},
    {"ca", Catalan},       {"cs", Czech},      {"da", Danish},     {"de", German},        {"el", Greek},
    {"en", English},       {"es", Spanish},    {"et", Estonian},   {"eu", Basque},        {"fi", Finnish},
    {"fo", Faroese},       {"fr", French},     {"he", Hebrew},     {"hr", SerboCroatian}, {"hu", Hungarian},
    {"id", Indonesian},    {"is", Icelandic},  {"it", Italian},    {"ja", Japanese},      {"ko", Korean},
    {"lt", Lithuanian},    {"lv", Latvian},    {"nb", Norwegian},  {"nl", Dutch},         {"nn", Norwegian},
    {"no", Norwegian},     {"pl", Polish},     {"pt", Portuguese}, {"ro", Romanian},      {"ru", Russian},
    {"sk", Slovak},        {"sl", Slovenian},  {"sv", Swedish},    {"sr", SerboCroatian}, {"th", Thai},
    {"tr", Turkish},       {"uk", Ukrainian},  {"vi", Vietnamese},
};
// clang-format on

Language chineseOf(std::string_view country) {
    if (country == "CN" || country == "SG") return ChineseSimplified;
    if (country == "TW" || country == "HK" || country == "MO") return ChineseTraditional;
    // A missing or unlisted country, such as "MY", gives the value that names neither script.
    return Chinese;
}

}  // namespace

// The match is exact, so "EN" or "en-US" gives Unknown. The country counts for "zh" only: "pt"
// with "BR" is plain Portuguese.
Language languageFromCode(std::string_view language, std::string_view country) {
    if (language == "zh") return chineseOf(country);
    // A linear scan needs no order in the table, which has "sv" before "sr"; a binary search would
    // need it sorted first.
    for (const auto& [code, value] : kCodes) {
        if (code == language) return value;
    }
    return Unknown;
}

}  // namespace brenvale
