/*
 * Sorts links by their scheme and percent-encodes text. The checks look at the prefix and for
 * control characters, and do not parse the rest of the address.
 */
#include "engine/services/Url.h"

#include <algorithm>

namespace brenvale::Url {
namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasScheme(std::string_view url, std::string_view lowerCasePrefix) {
    // Taken as unsigned, the bytes of UTF-8 letters, 0x80 and up, do not count as below a space.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return std::ranges::equal(url.substr(0, lowerCasePrefix.size()), lowerCasePrefix, {}, lowerCase) &&
           std::ranges::none_of(url, isControl);
}

bool isUnreserved(char c) {
    const char lower = lowerCase(c);
    return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

}  // namespace

bool isWeb(std::string_view url) {
    return hasScheme(url, "http://") || isSecure(url);
}

bool isOpenable(std::string_view url) {
    return isWeb(url) || hasScheme(url, "mailto:") || hasScheme(url, "market://");
}

bool isSecure(std::string_view url) {
    return hasScheme(url, "https://");
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The high half of the byte comes first: a space, 32, gives 2 and 0, so "%20".
            encoded += {'%', kDigits[byte / 16U], kDigits[byte % 16U]};
        }
    }
    return encoded;
}

}  // namespace brenvale::Url
