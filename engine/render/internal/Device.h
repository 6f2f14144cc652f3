#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/internal/GlObject.h"
#include "engine/render/internal/PageCache.h"
#include "engine/render/internal/Shaders.h"
#include "engine/render/internal/Surface.h"

namespace brenvale {

class OffscreenContext;

/// The process's one graphics context and what lives in it.
class Device {
public:
    /// Which end of a region the top of the view goes to. Textures keep their top row first.
    enum class Orientation { Screen, Texture };

    /// The window's device if there is one; else an offscreen device, made now if need be.
    static Device& current();
    static void adoptWindowContext();
    static void releaseWindowContext();

    /// With no context it uses the one that is current.
    explicit Device(std::unique_ptr<OffscreenContext> context);
    ~Device();

    /// Clears the whole of a region's framebuffer, or only the region.
    static void clearAll(const Region& region, Color color);
    static void clearArea(const Region& region, Color color);
    /// Paints a list. If it writes depth, the region's depth buffer is cleared and used.
    void paint(const DrawList& list, const Region& region, Orientation orientation);
    /// Keeps what a hidden list draws from on the device, as painting it would, without painting it.
    void keep(const DrawList& list);

    /// No more samples than the driver can give: a view that counts on samples that its surface lacks would
    /// leave its edges hard. A software device has no two-sample mode and takes twice as long with four, so
    /// there 2 means 1.
    int affordableSamples(int wanted) const {
        return isSoftware_ && wanted <= 2 ? 1 : std::min(wanted, mostSamples_);
    }

    /// Waits, on a software device, until what has been painted is done. Such a device paints one surface
    /// while it gathers the work for the next, and work that goes from surface to surface without waiting
    /// leaves it holding memory that it never gives back: tens of megabytes in a long run.
    void settle() const {
        if (isSoftware_) glFinish();
    }

    /// A surface for passing uses, valid until the next call.
    Region scratch(int width, int height) { return scratch_.prepare({width, height}); }

    PageCache& pages() { return pages_; }

    /// Counts draw calls anew, and returns the count so far.
    static int takeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    static inline int drawCalls_ = 0;

    void upload(const DrawList& list);
    void apply(const DrawList& list, const DrawList::Batch& batch, const ClipMatrix& toClip,
               const Viewport& area);
    /// The texture that a brush draws from, brought to the device if it is not there; null for none.
    GpuTexture* textureOf(const Brush& brush);
    /// Binds a sampler that skips the mipmaps when the batch is drawn from the full-size picture anyway.
    void chooseSampling(const DrawList& list, const DrawList::Batch& batch, const GpuTexture& texture,
                        const ClipMatrix& toClip, const Viewport& area) const;

    std::unique_ptr<OffscreenContext> context_;
    bool isSoftware_;
    int mostSamples_;
    GlObject vertexArray_{glGenVertexArrays, glDeleteVertexArrays};
    GlObject vertexBuffer_{glGenBuffers, glDeleteBuffers};
    GlObject indexBuffer_{glGenBuffers, glDeleteBuffers};
    /// Bilinear on the full-size picture, clamped or repeated: a software driver draws such a texture much
    /// more quickly than one whose mipmap it must pick pixel by pixel.
    GlObject fullSizeClamped_{glGenSamplers, glDeleteSamplers};
    GlObject fullSizeRepeated_{glGenSamplers, glDeleteSamplers};
    Shaders shaders_;
    PageCache pages_;
    Surface scratch_;
};

}  // namespace brenvale
