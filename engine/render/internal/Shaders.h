#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/DrawList.h"

namespace brenvale {

/// From world space to clip space, row by row.
using ClipMatrix = std::array<float, 16>;

/// The four programs (textured or plain, lit or not), each compiled when it is first used. They live as
/// long as the context.
class Shaders {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor, kLight };

    /// Throws GraphicsError.
    /// `mipmapBias` matters only to a textured brush.
    void use(const Brush& brush, const ClipMatrix& toClip, float mipmapBias);

private:
    struct Program {
        GLuint name = 0;
        GLint toClip = -1;
        GLint mipmapBias = -1;
    };

    std::array<Program, 4> programs_{};
};

}  // namespace brenvale
