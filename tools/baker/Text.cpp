/*
 * Small text helpers that cut text into words, read strict numbers and form C++ names, reporting
 * bad input as a BakeError without a line.
 */
#include "tools/baker/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "tools/baker/BakeError.h"

namespace brenvale::baker {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece end is npos, substr has clipped to the end of the text, and this
        // search gives npos too, which ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    double value = 0;
    // from_chars takes no leading plus, so it is skipped here. The end check rejects "12px", and
    // the finite check rejects "inf" and "nan", which from_chars accepts.
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        throw BakeError("'" + std::string(text) + "' is not a number");
    return value;
}

std::string camelCase(std::string_view fileStem) {
    std::string name;
    for (std::string word : split(fileStem, "-_")) {
        // The character functions are undefined for negative values, hence the unsigned type.
        const auto initial = static_cast<unsigned char>(word[0]);
        word[0] = static_cast<char>(name.empty() ? std::tolower(initial) : std::toupper(initial));
        name += word;
    }
    // The separators are gone by now, so "a.b" fails on its dot, "8-ball" on its first character
    // and "--" for being empty.
    const bool plain = std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); });
    if (!plain || name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])))
        throw BakeError("a file name starts with a letter and has only letters, digits, '-' and '_'");
    return name;
}

}  // namespace brenvale::baker
