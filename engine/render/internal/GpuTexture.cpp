/*
 * Keeps a picture in a GL texture, along with smaller copies that it averages on the processor.
 * Storage is allocated once at a fixed size, and all pixels then arrive as bands of full-width
 * rows: the larger picture first, then the mipmaps worked out from the same band. The private
 * upload helpers write to whichever texture is bound, so each path into them binds this one first,
 * the constructor included. Glyph pages get mipmap storage too, but nothing is uploaded to it.
 */
#include "engine/render/internal/GpuTexture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace brenvale {
namespace {

constexpr std::size_t kChannels = 4;
/// Keeps to the larger mipmap until it is almost twice too large, since the smaller one would look soft.
constexpr float kMipmapBias = -0.35F;
/// Keeps to the full-size picture for anything drawn less than 2^16 times smaller.
constexpr float kFullSizeBias = -16;

bool hasMipmaps(TextureFilter filter) {
    return filter == TextureFilter::Mipmapped || filter == TextureFilter::Glyphs;
}

int levelCount(int width, int height, TextureFilter filter) {
    if (!hasMipmaps(filter)) return 1;
    int deepest = 0;
    // Stops before the shorter side would shrink to nothing. A side of 6 gives 3, then 1, then 0,
    // so it has at most three levels, the full-size one included.
    while (deepest < AtlasPage::kDeepestCleanMipmap && std::min(width, height) >> (deepest + 1) > 0)
        ++deepest;
    return deepest + 1;
}

std::uint32_t pixelAt(const std::uint8_t* bytes) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, bytes, kChannels);
    return pixel;
}

/// Two channels are summed at a time, each in 16 bits of a word.
std::uint32_t average(const std::array<std::uint32_t, 4>& pixels) {
    constexpr std::uint32_t kAlternateBytes = 0x00FF00FF;
    // Starting each sum at 2 rounds to nearest when it is divided by 4: values 0, 0, 1 and 1 give
    // 4 >> 2 = 1. The largest sum, 4 * 255 + 2 = 1022, fits in 16 bits, so no channel carries into
    // its neighbour.
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = even;
    for (const std::uint32_t pixel : pixels) {
        even += pixel & kAlternateBytes;
        odd += (pixel >> 8) & kAlternateBytes;
    }
    // The shift pushes the low bits of the upper sum into the top of the lower one, and the mask
    // clears them.
    return ((even >> 2) & kAlternateBytes) | (((odd >> 2) & kAlternateBytes) << 8);
}

/// A software driver takes a tenth of a second to get ready to make mipmaps; this takes milliseconds.
std::vector<std::uint8_t> halved(const std::uint8_t* pixels, std::size_t width, std::size_t height) {
    // An odd last row or column is left out: 5 by 3 pixels become 2 by 1.
    std::vector<std::uint8_t> half(width / 2 * (height / 2) * kChannels);
    std::uint8_t* out = half.data();
    for (std::size_t y = 0; y < height / 2; ++y) {
        // Steps by the full width, odd or not, so that each pair of rows starts at the left edge.
        const std::uint8_t* upper = pixels + 2 * y * width * kChannels;
        const std::uint8_t* lower = upper + width * kChannels;
        for (std::size_t x = 0; x < width / 2;
             ++x, upper += 2 * kChannels, lower += 2 * kChannels, out += kChannels) {
            const std::uint32_t mean = average(
                {pixelAt(upper), pixelAt(upper + kChannels), pixelAt(lower), pixelAt(lower + kChannels)});
            std::memcpy(out, &mean, kChannels);
        }
    }
    return half;
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, TextureFilter filter)
    : width_(width),
      height_(height),
      levels_(levelCount(width, height, filter)),
      unsampledMipmaps_(filter == TextureFilter::Glyphs) {
    const GLint sampling = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    // This storage is immutable: size and level count cannot change afterwards, and later uploads
    // only replace pixels within it.
    glTexStorage2D(GL_TEXTURE_2D, levels_, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    // Picks one mipmap level and smooths within it, without blending two levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels_ > 1 ? GL_LINEAR_MIPMAP_NEAREST : sampling);
    setWrap(false);
}

GpuTexture::GpuTexture(int width, int height, TextureFilter filter, const void* pixels)
    : GpuTexture(width, height, filter) {
    if (pixels != nullptr) {
        updateRows(pixels, 0, height);
        return;
    }
    // Memory that the system hands out zeroed, and that is never written, costs nothing to read.
    const std::unique_ptr<void, decltype(&std::free)> clear(std::calloc(bytes(), 1), &std::free);
    if (!clear) throw std::bad_alloc();
    const int sampledLevels = unsampledMipmaps_ ? 1 : levels_;
    // The block is as large as the full-size picture, so it serves every smaller level as well.
    // The levels of a glyph page that are not sampled stay undefined.
    for (int level = 0; level < sampledLevels; ++level) uploadRows(level, 0, height >> level, clear.get());
}

std::unique_ptr<GpuTexture> GpuTexture::load(AtlasPage page) {
    std::unique_ptr<GpuTexture> texture;
    page.stream([&texture](const PixelBand& band) {
        // The size is known only once the first band arrives. The constructor leaves the new
        // texture bound, and the uploads of this and later bands depend on that binding. With no
        // bands at all the result is null.
        if (!texture) texture.reset(new GpuTexture(band.width, band.height, TextureFilter::Mipmapped));
        texture->uploadRows(0, band.firstRow, band.rows, band.rgba.data());
        texture->uploadMipmaps(band.rgba.data(), band.firstRow, band.rows);
    });
    return texture;
}

std::size_t GpuTexture::bytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * kChannels;
}

std::size_t GpuTexture::bytesOnDevice() const {
    std::size_t total = 0;
    for (int level = 0; level < levels_; ++level) {
        // An 8 by 4 picture with three levels counts 32 + 8 + 2 = 42 texels, or 168 bytes.
        total += static_cast<std::size_t>(std::max(1, width_ >> level)) *
                 static_cast<std::size_t>(std::max(1, height_ >> level)) * kChannels;
    }
    return total;
}

void GpuTexture::updateRows(const void* pixels, int firstRow, int endRow) {
    const auto rowsFrom = [&](int row) {
        return static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(row) * width_ * kChannels;
    };
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    uploadRows(0, firstRow, endRow - firstRow, rowsFrom(firstRow));
    // Each texel of the deepest mipmap stands for a square of the picture, so the band widens to whole
    // squares.
    const int square = 1 << (levels_ - 1);
    // With four levels a square is 8 rows, so a change to rows 5 up to 9 rebuilds the mipmaps from
    // rows 0 up to 16, or up to the bottom if that comes sooner. The extra rows are read from
    // `pixels`, which is why it must be the whole picture. With one level the band stays as it is
    // and no mipmap is made.
    const int bandStart = firstRow / square * square;
    const int bandEnd = std::min(height_, (endRow + square - 1) / square * square);
    uploadMipmaps(rowsFrom(bandStart), bandStart, bandEnd - bandStart);
    markAllPainted();
}

void GpuTexture::updateBand(const void* band, int firstRow, int endRow) {
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    // Here `band` begins with the pixels of `firstRow`, whereas `updateRows` finds that row by its
    // offset in the picture. Mipmaps are left as they were.
    uploadRows(0, firstRow, endRow - firstRow, band);
    markAllPainted();
}

void GpuTexture::uploadRows(int level, int firstRow, int rows, const void* pixels) const {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width_ >> level, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void GpuTexture::uploadMipmaps(const void* band, int firstRow, int rows) const {
    if (unsampledMipmaps_) return;
    std::vector<std::uint8_t> mipmap;
    // A band at the bottom can be too short for the deeper levels: 5 rows give 2, then 1, and the
    // loop ends before level 3.
    for (int level = 1; level < levels_ && rows >> level > 0; ++level) {
        const auto* larger = level == 1 ? static_cast<const std::uint8_t*>(band) : mipmap.data();
        // Each level is made from the one before it. The new buffer is complete before it replaces
        // the old one, from which `larger` may still be reading.
        mipmap = halved(larger, static_cast<std::size_t>(width_ >> (level - 1)),
                        static_cast<std::size_t>(rows >> (level - 1)));
        uploadRows(level, firstRow >> level, rows >> level, mipmap.data());
    }
}

void GpuTexture::bind(bool repeats) {
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    // Wrapping is stored with the texture, so it is set only when it changes, and only after the
    // bind, since it applies to the bound texture.
    if (repeats != repeats_) setWrap(repeats);
}

float GpuTexture::mipmapBias() const {
    return unsampledMipmaps_ ? kFullSizeBias : kMipmapBias;
}

void GpuTexture::setWrap(bool repeats) {
    repeats_ = repeats;
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint GpuTexture::framebuffer() {
    if (!framebuffer_) {
        framebuffer_.emplace(glGenFramebuffers, glDeleteFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->name());
        // Drawing goes to the full-size level alone. The first call also leaves this framebuffer
        // bound, while later calls just return its name, so callers cannot count on the binding.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
    }
    return framebuffer_->name();
}

void GpuTexture::markAllPainted() {
    // Covers the whole unit square even after a change to a few rows, which keeps the promise that
    // everything outside is transparent.
    painted = {{0, 0, 0}, {1, 1, 0}};
}

}  // namespace brenvale
