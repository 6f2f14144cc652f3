#include "engine/render/internal/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/internal/Font.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

/// One page holds the glyphs of every text on the screen, and a good many more, so that all text is drawn
/// from one texture and never splits a run of draw calls. It is within the largest side that every device
/// takes, 2048, and is no power of two, as atlas pages seldom are: a software driver compiles apart for
/// textures whose sides are powers of two, and this way the first frame's glyphs and pictures share one.
constexpr int kPageSide = 2040;
/// A frame that fills the page spills onto another, and the next frame starts afresh.
constexpr std::size_t kMostPages = 1;
/// Clear pixels round each glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int kPadding = 1;

/// Rung n is 2^(n/2) pixels: from 11 to 512.
constexpr int kLowestRung = 7;
constexpr int kHighestRung = 18;
/// Letters fall between pixels, which blurs small ones unless they are drawn from a finer picture.
constexpr float kSmallText = 64;
constexpr float kSmallTextDetail = 1.41f;

constexpr float kSpreadSteps = 256;  // To a font size.
constexpr float kWidestSpread = 0.3f;

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

int GlyphAtlas::rungFor(float pixelSize) {
    const float wanted = std::max(pixelSize, std::min(pixelSize, kSmallText) * kSmallTextDetail);
    return clamp(ceilToInt(2 * std::log2(wanted)), kLowestRung, kHighestRung);
}

const AtlasGlyph& GlyphAtlas::glyph(char32_t code, int rung, float spread) {
    const int spreadSteps = roundToInt(clamp(spread, 0, kWidestSpread) * kSpreadSteps);
    const std::uint64_t key =
        std::uint64_t{code} << 32 | static_cast<std::uint64_t>(rung << 16 | spreadSteps);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const float pixelSize = std::exp2(static_cast<float>(rung) / 2);
    const float spreadPixels = static_cast<float>(spreadSteps) / kSpreadSteps * pixelSize;
    return glyphs_[key] = store(Font::shared().rasterise(code, pixelSize, spreadPixels), pixelSize);
}

AtlasGlyph GlyphAtlas::store(const GlyphBitmap& bitmap, float pixelSize) {
    const int width = bitmap.width + 2 * kPadding;
    const int height = bitmap.height + 2 * kPadding;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide) return {};

    const Place place = placeFor(width, height);
    pages_.back()->setCoverage(place.x + kPadding, place.y + kPadding, bitmap.width, bitmap.height,
                               bitmap.coverage);

    const Vec2 lowerLeft = toVec2(bitmap.left - kPadding, bitmap.top + kPadding - height);
    return {pages_.back().get(),
            Rect::fromMinMax(lowerLeft / pixelSize, (lowerLeft + toVec2(width, height)) / pixelSize),
            toVec2(place.x, place.y + height) / kPageSide, toVec2(place.x + width, place.y) / kPageSide};
}

GlyphAtlas::Place GlyphAtlas::placeFor(int width, int height) {
    std::optional<Place> place = pages_.empty() ? std::nullopt : highestPlace(width, height);
    if (!place) {
        pages_.push_back(
            std::make_unique<Texture>(kPageSide, kPageSide, TextureFilter::Glyphs, TextureFormat::Coverage));
        skyline_.assign(1, {0, kPageSide, 0});
        place = highestPlace(width, height);
    }
    occupy(*place, width, height);
    return *place;
}

// Glyphs of one size are of about one height, so the page fills in rows without the gaps that rows of a
// fixed height leave under the shorter letters.
std::optional<GlyphAtlas::Place> GlyphAtlas::highestPlace(int width, int height) const {
    std::optional<Place> best;
    for (std::size_t first = 0; first < skyline_.size(); ++first) {
        const int x = skyline_[first].x;
        if (x + width > kPageSide) break;
        int y = 0;
        for (std::size_t i = first; i < skyline_.size() && skyline_[i].x < x + width; ++i)
            y = std::max(y, skyline_[i].bottom);
        if (y + height <= kPageSide && (!best || y < best->y)) best = Place{x, y};
    }
    return best;
}

void GlyphAtlas::occupy(Place place, int width, int height) {
    const int right = place.x + width;
    std::vector<Span> next;
    next.reserve(skyline_.size() + 2);
    for (const Span& span : skyline_) {
        const int spanRight = span.x + span.width;
        if (span.x < place.x) next.push_back({span.x, std::min(spanRight, place.x) - span.x, span.bottom});
        if (span.x <= place.x && spanRight > place.x) next.push_back({place.x, width, place.y + height});
        if (spanRight > right) {
            const int left = std::max(span.x, right);
            next.push_back({left, spanRight - left, span.bottom});
        }
    }
    // Neighbours filled to the same row become one span.
    skyline_.clear();
    for (const Span& span : next) {
        if (!skyline_.empty() && skyline_.back().bottom == span.bottom) {
            skyline_.back().width += span.width;
        } else {
            skyline_.push_back(span);
        }
    }
}

// The page keeps every glyph that any text has shown until it is full, which in a long run takes the texts of
// many screens and games, and the page grows on the device as it fills. An unload comes when one screen gives
// way to another, and the glyphs still wanted are quickly made again.
GlyphAtlas::GlyphAtlas() {
    Application::addUnloader([this] { unloadAsked_ = true; });
}

void GlyphAtlas::beginFrame() {
    if (!std::exchange(unloadAsked_, false) && pages_.size() <= kMostPages) return;
    glyphs_.clear();
    skyline_.clear();
    pages_.clear();
}

}  // namespace brenvale
