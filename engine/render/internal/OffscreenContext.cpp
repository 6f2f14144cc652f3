/*
 * Opens an EGL display, creates an OpenGL ES 3 context on it and makes that current on the calling
 * thread. No surface is bound, so drawing needs a framebuffer object.
 */
#include "engine/render/internal/OffscreenContext.h"

#include <EGL/eglext.h>

#include "engine/render/FrameDrawer.h"

namespace brenvale {
namespace {

constexpr const char* kNoGraphics = "Cannot draw: no OpenGL ES 3 driver works without a window here.";

EGLDisplay openDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // Initializing also fails for EGL_NO_DISPLAY, so this one check covers a platform the driver
    // does not know.
    if (eglInitialize(display, nullptr, nullptr)) return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(display, nullptr, nullptr)) return display;
    throw GraphicsError(kNoGraphics);
}

}  // namespace

OffscreenContext::OffscreenContext() : display_(openDisplay()) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) throw GraphicsError(kNoGraphics);
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        // The destructor does not run when a constructor throws, so the context has to go here.
        eglDestroyContext(display_, context_);
        throw GraphicsError(kNoGraphics);
    }
}

OffscreenContext::~OffscreenContext() {
    // A context current on this thread is released first, because EGL puts off destroying it while
    // it is current.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display_, context_);
}

}  // namespace brenvale
