#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/internal/GpuTexture.h"

namespace brenvale {

/// From world space to clip space, row by row.
using ClipMatrix = std::array<float, 16>;

/// The eight programs (textured or plain, lit or not, veiled or not), each compiled when it is first used.
/// They live as long as the context.
class Shaders {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor, kLight };

    struct Variant {
        bool textured = false;
        bool lit = false;
        /// Only what lies under a veil pays for its arithmetic, which slows a software driver's every pixel.
        bool veiled = false;

        std::size_t index() const { return (textured ? 1U : 0U) + (lit ? 2U : 0U) + (veiled ? 4U : 0U); }
    };

    /// Throws GraphicsError.
    /// `texture` is the one bound for a textured brush, else null.
    void use(const Brush& brush, const ClipMatrix& toClip, const GpuTexture* texture, const Veil& veil);

private:
    struct Program {
        GLuint name = 0;
        GLint toClip = -1;
        GLint mipmapBias = -1;
        GLint rowScale = -1;
        GLint veilKeep = -1;
        GLint veilAdded = -1;
        GLint blends = -1;
    };

    static Program prepare(const Variant& variant);

    std::array<Program, 8> programs_{};
};

}  // namespace brenvale
