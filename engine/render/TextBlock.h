#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/TextLayout.h"

namespace brenvale {

class DrawList;

/// A text with its style, laid out again only when something has changed.
class TextBlock {
public:
    static constexpr Color kInk = Color::hex(0x26233A);

    TextStyle style;
    /// How far the outline reaches beyond the letters, in local units.
    float outlineWidth = 0;
    Color outlineColor = kInk;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The text without its markup.
    std::string plainText() const;

    const TextLayout& layout(Rect box) const;
    /// The lines, with room for the outline and for strokes that reach beyond their letter's place.
    Rect paintedArea(Rect box) const;
    /// `pixelsPerUnit` is how many screen pixels a local unit covers; it chooses the glyphs' resolution.
    void draw(DrawList& list, Rect box, const Mat4& transform, float pixelsPerUnit, Color color) const;

private:
    struct Cache {
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    std::string text_;
    mutable std::optional<Cache> cache_;
};

/// What the texts of the interface and of the world have in common. The setters chain with those of Self.
template <class Self>
class TextOf {
public:
    /// UTF-8, with line breaks and `<size=N>...</size>`, where N is a font size.
    const std::string& text() const { return block_.text(); }
    Self& setText(std::string text) {
        block_.setText(std::move(text));
        return self();
    }
    std::string plainText() const { return block_.plainText(); }

    const TextStyle& style() const { return block_.style; }
    float fontSize() const { return style().fontSize; }
    Self& setFontSize(float size) { return set(block_.style.fontSize, size); }
    Self& setAlign(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle) {
        block_.style.align = align;
        return set(block_.style.verticalAlign, vertical);
    }
    Self& setLineSpacing(float fontSizes) { return set(block_.style.lineSpacing, fontSizes); }
    Self& setWraps(bool wraps = true) { return set(block_.style.wraps, wraps); }
    Self& setShrinksToFit(bool shrinks = true) { return set(block_.style.shrinksToFit, shrinks); }
    Self& setMarkup(bool markup) { return set(block_.style.markup, markup); }
    /// The width is in the units of the font size; a twelfth of that size looks right.
    Self& setOutline(float width, Color color = TextBlock::kInk) {
        block_.outlineColor = color;
        return set(block_.outlineWidth, width);
    }

protected:
    const TextBlock& block() const { return block_; }

private:
    Self& self() { return static_cast<Self&>(*this); }
    template <class Value>
    Self& set(Value& field, Value value) {
        field = value;
        return self();
    }

    TextBlock block_;
};

}  // namespace brenvale
