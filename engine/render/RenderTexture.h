#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace brenvale {

class DrawList;

/// A texture that is drawn into, by a camera or by hand, and keeps its pixels from frame to frame. Colours
/// come back as they were authored. It works with no window too.
class RenderTexture : public Texture {
public:
    /// It has no mipmaps, whatever the filter.
    RenderTexture(int width, int height, TextureFilter filter = TextureFilter::Bilinear);

    void clear(Color color = {0, 0, 0, 0});
    /// Lays another texture over the whole of this one; what lies under its transparent parts stays.
    void overlay(const Texture& top);
    /// Paints a list, whose view fills the texture.
    void paint(const DrawList& list);

    Picture read() const { return read(width(), height()); }
    /// Scales on the graphics device, so that only the small picture is read back. Each pixel is a sample
    /// of the middle of its cell, not the cell's mean: flat colours do not mix.
    Picture read(int width, int height) const;
};

}  // namespace brenvale
