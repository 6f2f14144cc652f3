#pragma once

#include <GLES3/gl3.h>

namespace brenvale {

/// Owns the name of a GL object. A name dies with its context, so one that outlives its context is simply
/// forgotten.
class GlObject {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject(Generate generate, Delete destroy) : destroy_(destroy) { generate(1, &name_); }
    ~GlObject() {
        if (isAlive()) destroy_(1, &name_);
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint name() const { return name_; }
    bool isAlive() const { return context_ == currentContext_; }

    /// Call when the context is about to go, or has been replaced.
    static void forgetAll() { ++currentContext_; }

private:
    static inline unsigned currentContext_ = 0;

    unsigned context_ = currentContext_;
    Delete destroy_;
    GLuint name_ = 0;
};

}  // namespace brenvale
