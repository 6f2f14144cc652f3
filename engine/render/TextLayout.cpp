/*
 * Sets a text in its box. The Typesetter reads the markup into characters, gives each its advance
 * and kerns them; it then breaks lines, shrinking and breaking again while the text does not fit,
 * and places the characters last. Each shrink moves the breaks, so the lines must be rebuilt
 * before fits() or place() looks at them.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/internal/Font.h"
#include "engine/render/internal/TextMarkup.h"

namespace brenvale {
namespace {

using Character = TextLayout::Character;

constexpr float kShrinkStep = 0.96f;
// The next scale is tested before it is taken, so shrinking ends after at most 33 steps, at about
// 0.26.
constexpr float kSmallestScale = 0.25f;

/// The share of the spare room that goes before the text: 0, a half or all.
template <class Align>
float shareBefore(Align align) {
    // Rests on the order of the enumerators: Left and Top are 0, Center and Middle 1, Right and
    // Bottom 2.
    return static_cast<float>(align) / 2;
}

/// Only within words, so that a line that is broken at a blank keeps its true width.
void kern(std::vector<Character>& characters) {
    for (std::size_t i = 1; i < characters.size(); ++i) {
        Character& left = characters[i - 1];
        const Character& right = characters[i];
        if (left.code > U' ' && right.code > U' ')
            left.advance += Font::shared().kerning(left.code, right.code) * std::min(left.size, right.size);
    }
}

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Rect box) : style_(style), box_(box) {
        layout_.characters = readMarkup(text, style);
        for (Character& each : layout_.characters)
            each.advance = each.code < U' ' ? 0 : Font::shared().advance(each.code) * each.size;
        kern(layout_.characters);
    }

    TextLayout set() && {
        breakLines();
        while (style_.shrinksToFit && !fits() && layout_.scale * kShrinkStep >= kSmallestScale) {
            shrink();
            breakLines();
        }
        place();
        return std::move(layout_);
    }

private:
    struct Line {
        // A line runs up to but not including `end`, and keeps the blank or line break that closes
        // it.
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;  // Without the blanks at its end.
        float size = 0;   // Of its largest character.
    };

    void breakLines() {
        lines_.clear();
        splitsWord_ = false;
        const std::vector<Character>& all = layout_.characters;
        // lineEnd() always goes past `first`, even in a box narrower than one character, so this
        // loop ends.
        for (std::size_t first = 0; first < all.size(); first = lines_.back().end)
            lines_.push_back(measure(first, lineEnd(first)));
        // An empty text, or one that ends in a line break, gets an empty last line. So there is
        // always a first line for fits() and a pen position for place().
        if (all.empty() || all.back().code == U'\n')
            lines_.push_back({all.size(), all.size(), 0, style_.fontSize * layout_.scale});
    }

    std::size_t lineEnd(std::size_t first) {
        const bool wraps = style_.wraps && box_.width > 0;
        std::size_t wordStart = first;
        float width = 0;
        for (std::size_t i = first; i < layout_.characters.size(); ++i) {
            const Character& each = layout_.characters[i];
            width += each.advance;
            if (each.code == U'\n') return i + 1;
            if (each.code == U' ') {
                wordStart = i + 1;
            } else if (wraps && width > box_.width && i > first) {
                splitsWord_ = splitsWord_ || wordStart == first;
                return wordStart > first ? wordStart : i;
            }
        }
        return layout_.characters.size();
    }

    Line measure(std::size_t first, std::size_t end) const {
        Line line{first, end};
        float pen = 0;
        for (std::size_t i = first; i < end; ++i) {
            const Character& each = layout_.characters[i];
            pen += each.advance;
            if (each.code > U' ') line.width = pen;
            // A line break counts towards the height only when it stands alone, so that an empty
            // line still has one.
            if (each.code != U'\n' || i == first) line.size = std::max(line.size, each.size);
        }
        return line;
    }

    Vec2 extent() const {
        Vec2 size;
        for (const Line& line : lines_)
            size = {std::max(size.x, line.width), size.y + line.size * style_.lineSpacing};
        return size;
    }

    bool fits() const {
        const Vec2 size = extent();
        // The leading beyond the first line's own size may stick out: three lines of size 10 at
        // spacing 1.2 take 36 but need only 34. A split word never fits, so shrinking goes on to
        // make it whole.
        const float outerLeading = (style_.lineSpacing - 1) * lines_.front().size;
        return !splitsWord_ && (box_.width <= 0 || size.x <= box_.width) &&
               (box_.height <= 0 || size.y - outerLeading <= box_.height);
    }

    void shrink() {
        layout_.scale *= kShrinkStep;
        for (Character& each : layout_.characters) {
            each.size *= kShrinkStep;
            // Advances, kerning included, grow in step with the size, so the font need not be
            // asked again.
            each.advance *= kShrinkStep;
        }
    }

    float leftOf(float width) const { return box_.x + (box_.width - width) * shareBefore(style_.align); }

    /// Capitals and digits sit in the middle of their line, so that a centred label looks centred.
    void place() {
        const Vec2 size = extent();
        float top = box_.yMax() - (box_.height - size.y) * shareBefore(style_.verticalAlign);
        layout_.bounds = {leftOf(size.x), top - size.y, size.x, size.y};
        for (const Line& line : lines_) {
            // The baseline lies half a capital's height below the middle of the line.
            Vec2 pen{leftOf(line.width), top - line.size * (style_.lineSpacing + Font::kCapHeight) / 2};
            for (std::size_t i = line.first; i < line.end; ++i) {
                layout_.characters[i].origin = pen;
                pen.x += layout_.characters[i].advance;
            }
            // Overwritten by each line, so the last one's pen remains.
            layout_.end = pen;
            top -= line.size * style_.lineSpacing;
        }
    }

    const TextStyle& style_;
    Rect box_;
    TextLayout layout_;
    std::vector<Line> lines_;
    bool splitsWord_ = false;
};

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style, Rect box) {
    return Typesetter(text, style, box).set();
}

}  // namespace brenvale
