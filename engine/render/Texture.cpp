#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/render/internal/Device.h"
#include "engine/render/internal/GpuTexture.h"

namespace brenvale {

namespace {

/// The fewest rows of a page of glyphs on the device, and the first step of its growth: room for the text
/// of a loading screen at full HD. It is no power of two, as the page's side is not.
constexpr int kFirstRowsOfGlyphs = 504;
/// Coverage goes to the device as white, a band of rows at a time: a page of glyphs sent whole, as after it
/// grows, would otherwise need a copy of up to 16 MB on top of the page itself.
constexpr int kCoverageBandRows = 64;

/// Premultiplied white of each coverage, row by row.
std::vector<Color32> whiteOf(std::span<const std::uint8_t> coverage) {
    std::vector<Color32> pixels;
    pixels.reserve(coverage.size());
    for (const std::uint8_t c : coverage) pixels.push_back({c, c, c, c});
    return pixels;
}

void sendCoverage(GpuTexture& device, const std::uint8_t* coverage, int firstRow, int endRow) {
    const auto width = static_cast<std::size_t>(device.width());
    for (int row = firstRow; row < endRow; row += kCoverageBandRows) {
        const int end = std::min(endRow, row + kCoverageBandRows);
        const std::span rows{coverage + static_cast<std::size_t>(row) * width,
                             static_cast<std::size_t>(end - row) * width};
        device.updateBand(whiteOf(rows).data(), row, end);
    }
}

}  // namespace

static_assert(sizeof(Color32) == 4, "Pixels go to the device as they lie in memory.");

Texture::Texture(int width, int height, TextureFilter filter, TextureFormat format)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      filter_(format == TextureFormat::Coverage && filter == TextureFilter::Mipmapped
                  ? TextureFilter::Bilinear
                  : filter),
      format_(format) {}

Texture::~Texture() = default;

void Texture::setPixels(std::span<const Color32> pixels) {
    setPixels(0, 0, width_, height_, pixels);
}

void Texture::setPixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    if (format_ != TextureFormat::Color)
        throw std::invalid_argument("The texture holds coverage, not colours");
    if (pixels.size() != static_cast<std::size_t>(std::max(0, width)) * std::max(0, height))
        throw std::invalid_argument("The pixels do not fit the texture");
    write(x, y, width, height, reinterpret_cast<const std::uint8_t*>(pixels.data()));
}

void Texture::setCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    if (format_ != TextureFormat::Coverage)
        throw std::invalid_argument("The texture holds colours, not coverage");
    if (coverage.size() != static_cast<std::size_t>(std::max(0, width)) * std::max(0, height))
        throw std::invalid_argument("The coverage does not fit the texture");
    write(x, y, width, height, coverage.data());
}

void Texture::write(int x, int y, int width, int height, const std::uint8_t* bytes) {
    const bool fits =
        x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= width_ - x && height <= height_ - y;
    if (!fits) throw std::invalid_argument("The pixels do not fit the texture");
    const std::size_t pixelBytes = bytesPerPixel();
    if (!pixels_) {
        // Zeroed by the system, so a large page of glyphs costs only the rows that are written.
        pixels_.reset(static_cast<std::uint8_t*>(
            std::calloc(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), pixelBytes)));
        if (!pixels_) throw std::bad_alloc();
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
    for (int row = 0; row < height; ++row) {
        const std::size_t to = (static_cast<std::size_t>(y + row) * width_ + x) * pixelBytes;
        std::copy_n(bytes + static_cast<std::size_t>(row) * rowBytes, rowBytes, pixels_.get() + to);
    }
    stale_.add(y, y + height);
    set_.add(y, y + height);
}

std::size_t Texture::bytesPerPixel() const {
    return format_ == TextureFormat::Coverage ? 1 : sizeof(Color32);
}

void Texture::Rows::add(int from, int to) {
    if (from >= to) return;
    first = empty() ? from : std::min(first, from);
    end = std::max(end, to);
}

/// A page of glyphs keeps on the device at least one clear row below the last that was set, and grows by
/// steps of the first rows: by doubling, a page that needed a little more than half its rows held them all,
/// some 5 MB more at full HD.
int Texture::rowsOnDevice() const {
    if (filter_ != TextureFilter::Glyphs) return height_;
    int rows = kFirstRowsOfGlyphs;
    while (rows <= set_.end && rows < height_) rows += kFirstRowsOfGlyphs;
    return std::min(rows, height_);
}

GpuTexture& Texture::onDevice() const {
    Device::current();
    const bool isColor = format_ == TextureFormat::Color;
    const int rows = rowsOnDevice();
    if (!onDevice_ || !onDevice_->isAlive() || onDevice_->height() < rows) {
        // Rows that were never set are sent as clear, which is much quicker for a page of glyphs that has
        // only a few.
        const bool whole = isColor && set_.first == 0 && set_.end == rows;
        // The old copy goes first: a page of glyphs that grows to full size would otherwise be on the device
        // at both sizes, 33 MB at once at full HD. A software device holds a texture until it has painted
        // what was drawn with it, which is often earlier in this frame, so it is let finish.
        if (onDevice_ && onDevice_->isAlive()) {
            onDevice_.reset();
            Device::current().settle();
        }
        onDevice_.reset();
        onDevice_ = std::make_unique<GpuTexture>(width_, rows, filter_, whole ? pixels_.get() : nullptr);
        onDevice_->rowScale = static_cast<float>(height_) / static_cast<float>(rows);
        stale_ = whole ? Rows{} : set_;
    }
    if (stale_.empty()) return *onDevice_;
    if (isColor) {
        onDevice_->updateRows(pixels_.get(), stale_.first, stale_.end);
    } else {
        sendCoverage(*onDevice_, pixels_.get(), stale_.first, stale_.end);
    }
    stale_ = {};
    return *onDevice_;
}

}  // namespace brenvale
