#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/internal/GpuTexture.h"

namespace brenvale {

/// From world space to clip space, row by row.
using ClipMatrix = std::array<float, 16>;

/// The four programs (textured or plain, lit or not), each compiled when it is first used. They live as
/// long as the context.
class Shaders {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor, kLight };

    /// Throws GraphicsError.
    /// `texture` is the one bound for a textured brush, else null.
    void use(const Brush& brush, const ClipMatrix& toClip, const GpuTexture* texture);

private:
    struct Program {
        GLuint name = 0;
        GLint toClip = -1;
        GLint mipmapBias = -1;
        GLint rowScale = -1;
    };

    std::array<Program, 4> programs_{};
};

}  // namespace brenvale
