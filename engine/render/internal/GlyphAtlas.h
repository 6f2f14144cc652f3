#pragma once

#include <cstdint>
#include <memory>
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

    /// Starts afresh when the pages have grown too many.
    void beginFrame() override;

private:
    /// A row of glyphs of about the same height.
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    AtlasGlyph store(const GlyphBitmap& bitmap, float pixelSize);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;  // Of the last page.
};

}  // namespace brenvale
