#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace brenvale {

class GpuTexture;

enum class TextureFilter {
    Nearest,
    Bilinear,
    /// Bilinear with mipmaps, for a picture that is drawn much smaller than it is and seldom changes.
    Mipmapped,
    /// Bilinear from the full-size picture, as Bilinear, for a page of glyphs. On the device it is laid out
    /// as a mipmapped atlas page is, whose mipmaps are never sampled, so that a software driver paints glyphs
    /// and pictures with one compiled program: that saves a compilation before the first frame. Rows below
    /// the last one set are not kept there, which makes a large page with a few glyphs quick to make; they
    /// are drawn as clear.
    Glyphs,
};

enum class TextureFormat {
    /// Four bytes a pixel.
    Color,
    /// One byte a pixel, drawn as white of that coverage: a quarter of the memory, for a page of glyphs. The
    /// device is given colours, so that glyphs and pictures are painted alike; only the rows that change are
    /// turned into colours, on their way. It has no mipmaps that are drawn, whatever the filter.
    Coverage,
};

/// A picture made at run time, such as a page of glyphs or a video frame.
///
/// Pixels are premultiplied by their alpha (white at coverage c is c, c, c, c) and rows run from the top
/// down: the texture coordinate (0, 0) is the upper left corner. The graphics device is not touched until
/// the texture is drawn.
class Texture {
public:
    /// Starts transparent. Sides are at least one pixel.
    Texture(int width, int height, TextureFilter filter = TextureFilter::Bilinear,
            TextureFormat format = TextureFormat::Color);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    /// Replaces every pixel. Throws std::invalid_argument unless there are width * height of them, or if the
    /// texture holds coverage.
    void setPixels(std::span<const Color32> pixels);
    /// Replaces the block whose upper left corner is (x, y). Throws std::invalid_argument if it does not fit,
    /// or if the texture holds coverage.
    void setPixels(int x, int y, int width, int height, std::span<const Color32> pixels);
    /// The same for a texture that holds coverage, and only for one.
    void setCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> coverage);

    /// For the renderer: the copy on the graphics device, brought up to date.
    GpuTexture& onDevice() const;

private:
    int rowsOnDevice() const;
    void write(int x, int y, int width, int height, const std::uint8_t* bytes);
    std::size_t bytesPerPixel() const;

    int width_;
    int height_;
    TextureFilter filter_;
    TextureFormat format_;
    /// Some rows, from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;

        bool empty() const { return end <= first; }
        /// Widens the span to cover these rows too.
        void add(int from, int to);
    };

    struct Release {
        void operator()(std::uint8_t* pixels) const { std::free(pixels); }
    };

    /// Null until pixels are first set.
    std::unique_ptr<std::uint8_t[], Release> pixels_;
    /// Those that have changed since the copy on the device was made or brought up to date.
    mutable Rows stale_;
    /// Those that have ever been set; the rest are clear.
    Rows set_;
    mutable std::unique_ptr<GpuTexture> onDevice_;
};

}  // namespace brenvale
