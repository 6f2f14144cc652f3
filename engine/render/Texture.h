#pragma once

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
};

/// A picture made at run time, such as a page of glyphs or a video frame.
///
/// Pixels are premultiplied by their alpha (white at coverage c is c, c, c, c) and rows run from the top
/// down: the texture coordinate (0, 0) is the upper left corner. The graphics device is not touched until
/// the texture is drawn.
class Texture {
public:
    /// Starts transparent. Sides are at least one pixel.
    Texture(int width, int height, TextureFilter filter = TextureFilter::Bilinear);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Replaces every pixel. Throws std::invalid_argument unless there are width * height of them.
    void setPixels(std::span<const Color32> pixels);
    /// Replaces the block whose upper left corner is (x, y). Throws std::invalid_argument if it does not fit.
    void setPixels(int x, int y, int width, int height, std::span<const Color32> pixels);

    /// For the renderer: the copy on the graphics device, brought up to date.
    GpuTexture& onDevice() const;

private:
    int width_;
    int height_;
    TextureFilter filter_;
    std::vector<Color32> pixels_;
    mutable int firstStaleRow_ = 0;
    mutable int endStaleRow_ = 0;
    mutable std::unique_ptr<GpuTexture> onDevice_;
};

}  // namespace brenvale
