#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/render/internal/Device.h"
#include "engine/render/internal/GpuTexture.h"

namespace brenvale {

namespace {

/// The fewest rows of a page of glyphs on the device, and the first step of its growth: room for the text
/// of a loading screen at full HD. It is no power of two, as the page's side is not.
constexpr int kFirstRowsOfGlyphs = 504;

}  // namespace

static_assert(sizeof(Color32) == 4, "Pixels go to the device as they lie in memory.");

Texture::Texture(int width, int height, TextureFilter filter)
    : width_(std::max(1, width)), height_(std::max(1, height)), filter_(filter) {}

Texture::~Texture() = default;

void Texture::setPixels(std::span<const Color32> pixels) {
    setPixels(0, 0, width_, height_, pixels);
}

void Texture::setPixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    const bool fits =
        x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= width_ - x && height <= height_ - y;
    if (!fits || pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("The pixels do not fit the texture");
    }
    if (!pixels_) {
        // Zeroed by the system, so a large page of glyphs costs only the rows that are written.
        pixels_.reset(
            static_cast<Color32*>(std::calloc(static_cast<std::size_t>(width_) * height_, sizeof(Color32))));
        if (!pixels_) throw std::bad_alloc();
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + row * width, width, pixels_.get() + (y + row) * width_ + x);
    }
    stale_.add(y, y + height);
    set_.add(y, y + height);
}

void Texture::Rows::add(int from, int to) {
    if (from >= to) return;
    first = empty() ? from : std::min(first, from);
    end = std::max(end, to);
}

/// A page of glyphs keeps on the device at least one clear row below the last that was set, and grows by
/// doubling.
int Texture::rowsOnDevice() const {
    if (filter_ != TextureFilter::Glyphs) return height_;
    int rows = kFirstRowsOfGlyphs;
    while (rows <= set_.end && rows < height_) rows *= 2;
    return std::min(rows, height_);
}

GpuTexture& Texture::onDevice() const {
    Device::current();
    const int rows = rowsOnDevice();
    if (!onDevice_ || !onDevice_->isAlive() || onDevice_->height() < rows) {
        // Rows that were never set are sent as clear, which is much quicker for a page of glyphs that has
        // only a few.
        const bool whole = set_.first == 0 && set_.end == rows;
        onDevice_ = std::make_unique<GpuTexture>(width_, rows, filter_, whole ? pixels_.get() : nullptr);
        onDevice_->rowScale = static_cast<float>(height_) / static_cast<float>(rows);
        stale_ = whole ? Rows{} : set_;
    }
    if (!stale_.empty()) onDevice_->updateRows(pixels_.get(), stale_.first, stale_.end);
    stale_ = {};
    return *onDevice_;
}

}  // namespace brenvale
