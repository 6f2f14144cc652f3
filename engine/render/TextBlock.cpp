/*
 * Keeps a text with its last layout and paints it from the glyph atlas. draw() asks layout() for
 * the placed characters, then lays one coat for the outline, if there is one, and one for the
 * letters. Glyphs are chosen anew for each coat, so a change of screen scale needs no new layout.
 */
#include "engine/render/TextBlock.h"

#include "engine/render/DrawList.h"
#include "engine/render/Utf8.h"
#include "engine/render/internal/GlyphAtlas.h"
#include "engine/render/internal/TextMarkup.h"
#include "engine/scene/World.h"

namespace brenvale {
namespace {

constexpr float kOverhang = 0.2f;  // In font sizes.

/// One coat of paint over all the letters: the outline, or the letters themselves.
struct Coat {
    const Mat4& transform;
    float pixelsPerUnit;
    float spread;
    Color32 color;
};

void addGlyph(DrawList& list, const AtlasGlyph& glyph, const TextLayout::Character& character,
              const Coat& coat) {
    const auto corner = [&](float x, float y, float u, float v) {
        // Glyph quads are in font sizes, so the character's size brings them to local units before
        // the transform.
        return Vertex{coat.transform.transformPoint(character.origin + Vec2{x, y} * character.size),
                      {u, v},
                      coat.color};
    };
    const Rect& quad = glyph.quad;
    const Vec2 low = glyph.uvLowerLeft;
    const Vec2 high = glyph.uvUpperRight;
    list.addQuad(
        Brush(*glyph.page),
        {corner(quad.x, quad.y, low.x, low.y), corner(quad.xMax(), quad.y, high.x, low.y),
         corner(quad.xMax(), quad.yMax(), high.x, high.y), corner(quad.x, quad.yMax(), low.x, high.y)});
}

void paint(DrawList& list, const TextLayout& layout, const Coat& coat) {
    auto& atlas = world().system<GlyphAtlas>();
    for (const TextLayout::Character& character : layout.characters) {
        // Blanks and control characters have nothing to paint. The test of the size also stops a
        // NaN, and keeps the division below from meeting a zero.
        if (character.code <= U' ' || !(character.size > 0)) continue;
        // The rung follows the size on screen: 0.5 units at 64 pixels a unit asks for 32. The
        // spread becomes a share of the letter's size: 0.1 on that letter is 0.2.
        const int rung = GlyphAtlas::rungFor(character.size * coat.pixelsPerUnit);
        const AtlasGlyph& glyph = atlas.glyph(character.code, rung, coat.spread / character.size);
        if (glyph.page != nullptr) addGlyph(list, glyph, character, coat);
    }
}

}  // namespace

void TextBlock::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    cache_.reset();
}

std::string TextBlock::plainText() const {
    std::u32string codes;
    for (const TextLayout::Character& character : readMarkup(text_, style)) codes += character.code;
    return Utf8::encode(codes);
}

const TextLayout& TextBlock::layout(Rect box) const {
    // The style is a public field that changes without notice, so it is compared here, while
    // setText() drops the cache itself. The returned reference holds only until the next new
    // layout.
    if (!cache_ || cache_->style != style || cache_->box != box)
        cache_ = Cache{style, box, TextLayout::of(text_, style, box)};
    return cache_->layout;
}

Rect TextBlock::paintedArea(Rect box) const {
    const Rect lines = layout(box).bounds;
    // With a font size of 10 and an outline of 1, each side gets 1 + 2 = 3 units.
    const Vec2 room = Vec2::one() * (outlineWidth + kOverhang * style.fontSize);
    return Rect::fromMinMax(lines.min() - room, lines.max() + room);
}

void TextBlock::draw(DrawList& list, Rect box, const Mat4& transform, float pixelsPerUnit,
                     Color color) const {
    const bool shows = color.a > 0 && pixelsPerUnit > 0;  // Not with a NaN either.
    if (!shows) return;
    const TextLayout& placed = layout(box);
    if (outlineWidth > 0) {
        // The outline lies under the letters too, so it fades faster lest it darken them.
        const Color ink = outlineColor.withAlpha(outlineColor.a * color.a * color.a * color.a);
        // The outline shrinks along with a text that was made to fit. At half opacity its own
        // alpha falls to an eighth.
        paint(list, placed, {transform, pixelsPerUnit, outlineWidth * placed.scale, Color32::from(ink)});
    }
    paint(list, placed, {transform, pixelsPerUnit, 0, Color32::from(color)});
}

}  // namespace brenvale
