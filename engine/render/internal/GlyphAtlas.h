#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

namespace brenvale {

struct GlyphBitmap;

struct AtlasGlyph {
    /// Null for a glyph with nothing to draw.
    const Texture* page = nullptr;
    /// Relative to the pen, in font sizes.
    Rect quad;
    Vec2 uvLowerLeft;
    Vec2 uvUpperRight;
};

/// Glyphs rasterised on demand, on a ladder of sizes half an octave apart. A text is drawn from the rung
/// above its size, so it stays sharp, and one that grows or shrinks meets only a few rungs.
class GlyphAtlas final : public System {
public:
    /// The rung for a font size in screen pixels.
    static int rungFor(float pixelSize);

    /// `spread` thickens the glyph, in font sizes. The result holds until the next frame begins.
    const AtlasGlyph& glyph(char32_t code, int rung, float spread);
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

    GlyphAtlas();

    /// Starts afresh when the pages have grown too many, and after an unload.
    void beginFrame() override;

private:
    /// A stretch of the page's width, filled from the top down to `bottom`.
    struct Span {
        int x = 0;
        int width = 0;
        int bottom = 0;
    };
    struct Place {
        int x = 0;
        int y = 0;
    };

    AtlasGlyph store(const GlyphBitmap& bitmap, float pixelSize);
    /// Where a block of this size fits highest on the last page, on a new page if it fits nowhere.
    Place placeFor(int width, int height);
    std::optional<Place> highestPlace(int width, int height) const;
    void occupy(Place place, int width, int height);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    /// The lowest filled row across the last page, from left to right.
    std::vector<Span> skyline_;
    bool unloadAsked_ = false;
};

}  // namespace brenvale
