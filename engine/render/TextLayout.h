#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace brenvale {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set in its box. Lengths are in the local units of whatever shows it.
struct TextStyle {
    /// The height of the em square; capitals are about three quarters of it.
    float fontSize = 1;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// From one baseline to the next, in font sizes.
    float lineSpacing = 1.2f;
    /// Breaks lines between words at the box's width, and inside a word that is longer than a line.
    bool wraps = false;
    /// Makes a text that is too large for its box smaller, down to a quarter of its size.
    bool shrinksToFit = false;
    /// Obeys `<size=N>` and `</size>`. Off for what a player has typed.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines, each character in its place.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        /// The pen's position on the baseline.
        Vec2 origin;
        float size = 0;
        float advance = 0;
    };

    /// `text` is UTF-8. A side of the box that is 0 limits nothing; the text is still aligned to it.
    static TextLayout of(std::string_view text, const TextStyle& style, Rect box);

    /// One for each code point outside the markup, blanks and line breaks included.
    std::vector<Character> characters;
    /// Where a further character would go.
    Vec2 end;
    /// Round all the lines.
    Rect bounds;
    /// Below 1 when the text was shrunk to fit.
    float scale = 1;
};

}  // namespace brenvale
