/*
 * Keeps an offscreen framebuffer in the requested format and moves pixels between framebuffer
 * rectangles. Surface::prepare returns a Region over the whole surface, and builds new buffers
 * only when the format differs or the framebuffer is no longer alive. A Region holds just a
 * framebuffer name, so it should not be kept across a rebuild. Call bind before drawing, since
 * prepare itself binds only when it builds.
 */
#include "engine/render/internal/Surface.h"

#include <algorithm>

namespace brenvale {
namespace {

/// GL counts no multisampling as 0 samples.
GLsizei supportedSamples(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // With a limit of 4, a request for 8 gives 4.
    return wanted > 1 ? std::min(wanted, most) : 0;
}

}  // namespace

void Region::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.x, area.y, area.width, area.height);
}

void Region::copyTo(const Region& other) const {
    const Viewport& to = other.area;
    const bool scales = to.width != area.width || to.height != area.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, scales ? GL_LINEAR : GL_NEAREST);
}

Picture Region::read() const {
    Picture picture{area.width, area.height, {}};
    // Widened before multiplying, so a large area cannot overflow int.
    picture.pixels.resize(static_cast<std::size_t>(area.width) * area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

Region Surface::prepare(const SurfaceFormat& format) {
    if (!framebuffer_ || !framebuffer_->isAlive() || format != format_) {
        // Set before attach, which reads it. It keeps the sample count as asked, so a clamped
        // request does not cause a rebuild each time.
        format_ = format;
        framebuffer_.emplace(glGenFramebuffers, glDeleteFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->name());
        // Otherwise a format without depth would keep the previous depth buffer.
        depth_.reset();
        attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        if (format.hasDepth) attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Left in place, it would pass for ready on the next call with the same format.
            framebuffer_.reset();
            throw GraphicsError("Cannot draw: the graphics device refuses a picture of this size.");
        }
    }
    return {framebuffer_->name(), {0, 0, format.width, format.height}};
}

void Surface::attach(std::optional<GlObject>& buffer, GLenum attachment, GLenum storage) const {
    buffer.emplace(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer->name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, supportedSamples(format_.samples), storage,
                                     format_.width, format_.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer->name());
}

}  // namespace brenvale
