/*
 * Turns characters into coverage bitmaps and size-free metrics through a single FreeType face that
 * one shared object holds. Each lookup first goes through the same index mapping, so advance,
 * kerning and picture agree on which glyph stands for a character. Metrics are read in the font's
 * design units and divided by its em, while rasterising sets a pixel size on the face first.
 * Loading a glyph overwrites the face's one glyph slot, so its contents are read or copied out
 * before the next load.
 */
#include "engine/render/internal/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

#include "engine/content/Content.h"

namespace brenvale {
namespace {

FT_Library startLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw ContentError("cannot start the font library");
    return library;
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    // Rounds to the nearest 64th: 1.41 pixels is 90.24, which becomes 90.
    return std::lround(pixels * 64);
}

/// Owns a glyph, which FreeType's operations replace in place.
struct OwnedGlyph {
    OwnedGlyph() = default;
    OwnedGlyph(const OwnedGlyph&) = delete;
    OwnedGlyph& operator=(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(handle); }

    FT_Glyph handle = nullptr;
};

void thicken(FT_Library library, OwnedGlyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // The radius reaches outwards from the outline, and the call after it swaps the glyph for its
    // outer border and frees the old one. If no stroker can be made, the glyph keeps its plain
    // shape.
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph.handle, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap copy{
        static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    // Rows are `pitch` bytes apart, which can be more than the width, so they are copied one by
    // one to pack them tightly.
    for (std::ptrdiff_t row = 0; row < copy.height; ++row) {
        const unsigned char* start = source.buffer + row * source.pitch;
        copy.coverage.insert(copy.coverage.end(), start, start + copy.width);
    }
    return copy;
}

}  // namespace

Font& Font::shared() {
    static Font font;
    return font;
}

Font::Font() : library_(startLibrary(), &FT_Done_FreeType) {
    const std::string path = Content::fontPath();
    if (FT_New_Face(library_.get(), path.c_str(), 0, &face_) != 0)
        throw ContentError("cannot read the font " + path);
}

unsigned Font::glyphIndex(char32_t code) const {
    // The font's zero has a dot in it, and at the size of a score it reads as an eight.
    const unsigned index = FT_Get_Char_Index(face_, code == U'0' ? U'O' : code);
    // Index 0 is FreeType's answer for a character that the font lacks.
    return index != 0 ? index : FT_Get_Char_Index(face_, '?');
}

float Font::advance(char32_t code) {
    // The entry goes in as zero before the load, so a glyph that fails to load counts as zero wide
    // and is not tried again.
    const auto [entry, isNew] = advances_.try_emplace(code, 0.0f);
    if (isNew && FT_Load_Glyph(face_, glyphIndex(code), FT_LOAD_NO_SCALE) == 0)
        entry->second =
            static_cast<float>(face_->glyph->metrics.horiAdvance) / static_cast<float>(face_->units_per_EM);
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) const {
    FT_Vector shift{};
    if (FT_Get_Kerning(face_, glyphIndex(left), glyphIndex(right), FT_KERNING_UNSCALED, &shift) != 0)
        return 0;
    return static_cast<float>(shift.x) / static_cast<float>(face_->units_per_EM);
}

GlyphBitmap Font::rasterise(char32_t code, float pixelSize, float spread) {
    OwnedGlyph glyph;
    // The size must be set before the load, which scales the outline to it. Embedded bitmaps are
    // refused because the stroker works on outlines.
    if (FT_Set_Char_Size(face_, 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face_, glyphIndex(code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph.handle) != 0) {
        return {};
    }
    // Thickening has to come before the conversion, after which no outline is left.
    if (spread > 0) thicken(library_.get(), glyph, spread);
    if (FT_Glyph_To_Bitmap(&glyph.handle, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) return {};
    return copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph.handle));
}

}  // namespace brenvale
