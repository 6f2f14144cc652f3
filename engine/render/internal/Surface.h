#pragma once

#include <optional>

#include "engine/render/FrameDrawer.h"
#include "engine/render/internal/GlObject.h"

namespace brenvale {

struct SurfaceFormat {
    int width = 1;
    int height = 1;
    int samples = 1;
    bool hasDepth = false;

    bool operator==(const SurfaceFormat&) const = default;
};

/// A rectangle of a framebuffer.
struct Region {
    GLuint framebuffer = 0;
    Viewport area;

    /// Directs drawing here.
    void bind() const;
    /// Scales the picture to fit another region.
    void copyTo(const Region& other) const;
    /// Rows come in GL's order, from y = 0 on.
    Picture read() const;
};

/// A framebuffer in memory, made on first use and again whenever it is asked for in another format.
class Surface {
public:
    Region prepare(const SurfaceFormat& format);

private:
    void attach(std::optional<GlObject>& buffer, GLenum attachment, GLenum storage) const;

    SurfaceFormat format_;
    std::optional<GlObject> framebuffer_;
    std::optional<GlObject> color_;
    std::optional<GlObject> depth_;
};

}  // namespace brenvale
