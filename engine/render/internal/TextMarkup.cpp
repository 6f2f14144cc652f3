/*
 * Turns text into characters that each carry the size in force where they stand. readMarkup
 * alternates between taking a tag off the front and decoding the run up to the next '<', with open
 * sizes kept on a stack.
 */
#include "engine/render/internal/TextMarkup.h"

#include <charconv>

#include "engine/render/Utf8.h"

namespace brenvale {
namespace {

constexpr std::string_view kOpening = "<size=";
constexpr std::string_view kClosing = "</size>";

/// Takes a tag off the front of `text`, if there is one, and applies it to the stack of sizes.
bool takeTag(std::string_view& text, std::vector<float>& sizes) {
    if (text.starts_with(kClosing)) {
        // The style's own size stays at the bottom, so sizes.back() is valid even after surplus
        // closing tags.
        if (sizes.size() > 1) sizes.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    const std::size_t end = text.find('>');
    if (!text.starts_with(kOpening) || end == std::string_view::npos) return false;
    float size = 0;
    const char* stop = std::from_chars(text.data() + kOpening.size(), text.data() + end, size).ptr;
    // The number must fill the tag, so "<size=12px>" stays text. An empty or out-of-range number
    // leaves size at 0 and fails too.
    if (stop != text.data() + end || !std::isfinite(size) || size <= 0) return false;
    sizes.push_back(size);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::vector<TextLayout::Character> readMarkup(std::string_view text, const TextStyle& style) {
    std::vector<TextLayout::Character> characters;
    std::vector<float> sizes{style.fontSize};
    while (!text.empty()) {
        if (style.markup && takeTag(text, sizes)) continue;
        // Searching from 1 lets a '<' that began no tag pass as text, so every round consumes
        // something.
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (const char32_t code : Utf8::decode(run)) characters.push_back({code, {}, sizes.back(), 0});
        text.remove_prefix(run.size());
    }
    return characters;
}

}  // namespace brenvale
