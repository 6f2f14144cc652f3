/*
 * Converts between UTF-8 bytes and code points. Decoding validates one sequence at a time and
 * replaces what is malformed, so it yields a result for any input; encoding does not validate.
 * Both directions take a code's length from the same table.
 */
#include "engine/render/Utf8.h"

#include <bit>
#include <optional>

namespace brenvale::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The smallest code that needs each number of trailing bytes.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

std::size_t trailingBytes(char32_t code) {
    std::size_t count = 3;
    while (code < kSmallest[count]) --count;
    return count;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::optional<char32_t> firstCode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;
    // The mask strips the length marks: for C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, which needs no trailing byte but came with one.
    if (!isCharacter(code) || trailingBytes(code) != length - 1) return std::nullopt;
    return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const std::optional<char32_t> code = firstCode(text);
        codes += code.value_or(kReplacement);
        // A malformed sequence gives up only its first byte, so decoding resumes at the very next
        // one.
        text.remove_prefix(code ? 1 + trailingBytes(*code) : 1);
    }
    return codes;
}

std::string encode(std::u32string_view codes) {
    constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : codes) {
        std::size_t left = trailingBytes(code);
        text += static_cast<char>(kLeadMarks[left] | code >> 6 * left);
        while (left-- > 0) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
    }
    return text;
}

}  // namespace brenvale::Utf8
