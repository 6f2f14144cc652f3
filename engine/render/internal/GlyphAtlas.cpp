#include "engine/render/internal/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/internal/Font.h"

namespace brenvale {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 6;
/// Clear pixels round each glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int kPadding = 1;
constexpr int kShelfStep = 16;

/// Rung n is 2^(n/2) pixels: from 11 to 512.
constexpr int kLowestRung = 7;
constexpr int kHighestRung = 18;
/// Letters fall between pixels, which blurs small ones unless they are drawn from a finer picture.
constexpr float kSmallText = 64;
constexpr float kSmallTextDetail = 1.41f;

constexpr float kSpreadSteps = 256;  // To a font size.
constexpr float kWidestSpread = 0.3f;

std::vector<Color32> whitePixels(const GlyphBitmap& bitmap) {
    std::vector<Color32> pixels;
    pixels.reserve(bitmap.coverage.size());
    for (const std::uint8_t c : bitmap.coverage) pixels.push_back({c, c, c, c});
    return pixels;
}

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

    Shelf& shelf = shelfFor(width, height);
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    shelf.page->setPixels(x + kPadding, shelf.top + kPadding, bitmap.width, bitmap.height,
                          whitePixels(bitmap));

    const Vec2 lowerLeft = toVec2(bitmap.left - kPadding, bitmap.top + kPadding - height);
    return {shelf.page,
            Rect::fromMinMax(lowerLeft / pixelSize, (lowerLeft + toVec2(width, height)) / pixelSize),
            toVec2(x, shelf.top + height) / kPageSide, toVec2(x + width, shelf.top) / kPageSide};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= kPageSide) return shelf;
    }
    if (pages_.empty() || usedHeight_ + shelfHeight > kPageSide) {
        pages_.push_back(std::make_unique<Texture>(kPageSide, kPageSide));
        usedHeight_ = 0;
    }
    shelves_.push_back({pages_.back().get(), usedHeight_, shelfHeight, 0});
    usedHeight_ += shelfHeight;
    return shelves_.back();
}

void GlyphAtlas::beginFrame() {
    if (pages_.size() <= kMostPages) return;
    glyphs_.clear();
    shelves_.clear();
    pages_.clear();
}

}  // namespace brenvale
