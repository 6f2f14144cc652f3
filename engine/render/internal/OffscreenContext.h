#pragma once

#include <EGL/egl.h>

namespace brenvale {

/// An OpenGL ES 3 context that needs no display, current from its construction.
class OffscreenContext {
public:
    /// Throws GraphicsError.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    EGLDisplay display_;
    EGLContext context_;
};

}  // namespace brenvale
