#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace brenvale {

/// How much of each pixel a glyph covers, in rows from the top down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen to the upper left corner, rightwards and upwards.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The one typeface. A character that it lacks shows as a question mark.
class Font {
public:
    /// In font sizes.
    static constexpr float kCapHeight = 0.73f;

    /// Loaded on first use. Throws ContentError.
    static Font& shared();

    /// In font sizes.
    float advance(char32_t code);
    /// What to add to the advance of `left` when `right` follows it, in font sizes.
    float kerning(char32_t left, char32_t right) const;
    /// Unhinted, so that every size has the same shapes. `spread` thickens it by that many pixels all round.
    GlyphBitmap rasterise(char32_t code, float pixelSize, float spread);

private:
    Font();

    unsigned glyphIndex(char32_t code) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* face_ = nullptr;  // Owned by the library.
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace brenvale
