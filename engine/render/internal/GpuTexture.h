#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/content/AtlasPage.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlObject.h"

namespace brenvale {

/// Premultiplied RGBA pixels on the graphics device, top row first.
class GpuTexture {
public:
    /// With no pixels it starts transparent.
    GpuTexture(int width, int height, TextureFilter filter, const void* pixels);

    /// A page of baked pictures, with mipmaps.
    static std::unique_ptr<GpuTexture> load(AtlasPage page);

    bool isAlive() const { return texture_.isAlive(); }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Of the full-size picture.
    std::size_t bytes() const;
    /// Of the picture and its mipmaps, which the device holds whether or not they are drawn.
    std::size_t bytesOnDevice() const;

    /// `pixels` is the whole picture, of which only the given rows have changed.
    void updateRows(const void* pixels, int firstRow, int endRow);
    /// `band` holds only the rows that have changed. For a texture with no mipmaps that are drawn.
    void updateBand(const void* band, int firstRow, int endRow);
    void bind(bool repeats);
    /// What the shader adds to the mipmap level that it would choose.
    float mipmapBias() const;
    /// Whether it is drawn from a smaller mipmap when drawn small. A page of glyphs never is, and keeps the
    /// sampling of a page of pictures, so that a first start compiles one way of painting for both.
    bool picksMipmaps() const { return levels_ > 1 && !unsampledMipmaps_; }
    /// Texels from side to side of what texture coordinates 0 to 1 cover, across and down.
    Vec2 span() const { return {static_cast<float>(width_), static_cast<float>(height_) * rowScale}; }
    /// A framebuffer that draws into this texture.
    GLuint framebuffer();

    /// All outside this part, in viewport coordinates, is known to be transparent.
    Bounds painted;
    /// What texture coordinates down the picture are multiplied by: more than one when only its upper rows
    /// are on the device.
    float rowScale = 1;
    void markAllPainted();

private:
    /// Leaves the pixels undefined.
    GpuTexture(int width, int height, TextureFilter filter);

    void uploadRows(int level, int firstRow, int rows, const void* pixels) const;
    /// For a band of the full-size picture that starts on a multiple of eight rows, and ends on one or at
    /// the bottom.
    void uploadMipmaps(const void* band, int firstRow, int rows) const;
    void setWrap(bool repeats);

    int width_;
    int height_;
    int levels_;
    /// Mipmaps that exist only so that the texture is of the same kind as a page, and are never sampled.
    bool unsampledMipmaps_;
    bool repeats_ = false;
    GlObject texture_{glGenTextures, glDeleteTextures};
    std::optional<GlObject> framebuffer_;
};

}  // namespace brenvale
