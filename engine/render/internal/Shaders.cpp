/*
 * Builds a shader program for each mix of textured and lit when a brush first needs it, then binds
 * it and sets its uniforms. All variants share one pair of sources, which attachShader() adapts by
 * putting defines ahead of the body. A context must be current, and the chosen program stays bound
 * for the draw that follows.
 */
#include "engine/render/internal/Shaders.h"

#include <string>

#include "engine/render/FrameDrawer.h"
#include "engine/render/Material.h"

namespace brenvale {
namespace {

// Colour leaves this stage multiplied by its alpha, so blending must expect premultiplied colour.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 light;
uniform mat4 toClip;
uniform float rowScale;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vUv = vec2(uv.x, uv.y * rowScale);
    vColor = vec4(color.rgb * color.a, color.a);
    vLight = light;
}
)";

// A positive light.x means shade, and light.yz within the unit circle means highlight. Dividing by
// fwidth makes each border a ramp one pixel wide: 0.5 on the border, 0 or 1 half a pixel away. The
// small addend prevents division by zero where the value is constant. The highlight mixes toward
// pixel.aaa, which is white in premultiplied colour.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform vec3 shade;
uniform float mipmapBias;
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
out vec4 pixel;

const float kHighlight = 0.6;

void main() {
    pixel = vColor;
#ifdef TEXTURED
    // Plain colours ride along in textured batches with u = -1, which whitens the sample.
    pixel *= max(texture(picture, vUv, mipmapBias), -vUv.x);
#endif
#ifdef LIT
    vec2 edge = vec2(vLight.x, 1.0 - dot(vLight.yz, vLight.yz));
    vec2 band = clamp(edge / (fwidth(edge) + 1e-6) + 0.5, 0.0, 1.0);
    pixel.rgb *= mix(vec3(1.0), shade, band.x);
    pixel.rgb = mix(pixel.rgb, pixel.aaa, band.y * kHighlight);
#endif
}
)";

void attachShader(GLuint program, GLenum kind, const Brush& brush, const char* body) {
    // The version line must come first in GLSL, so the defines follow it.
    const std::array<const char*, 4> sources = {"#version 300 es\n",
                                                brush.isTextured() ? "#define TEXTURED\n" : "",
                                                brush.lit ? "#define LIT\n" : "", body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    // The compile result is not read here; a shader that failed to compile makes the link fail,
    // and link() checks that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

std::string firstLineOfLog(GLuint program) {
    std::array<char, 256> text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    const std::string log = text.data();
    // Without a line break, find() gives npos and the whole text is returned.
    return log.substr(0, log.find('\n'));
}

GLuint link(const Brush& brush) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, brush, kVertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, brush, kFragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw GraphicsError("Cannot draw: a shader was refused: " + firstLineOfLog(program));
    return program;
}

}  // namespace

void Shaders::use(const Brush& brush, const ClipMatrix& toClip, const GpuTexture* texture) {
    // Textured counts 1 and lit counts 2, so a brush with both uses entry 3.
    Program& program = programs_[(brush.isTextured() ? 1U : 0U) + (brush.lit ? 2U : 0U)];
    // GL never names a program 0, so 0 means not built yet. If link() throws, the name stays 0 and
    // the next use tries again.
    if (program.name == 0) {
        program.name = link(brush);
        program.toClip = glGetUniformLocation(program.name, "toClip");
        program.mipmapBias = glGetUniformLocation(program.name, "mipmapBias");
        program.rowScale = glGetUniformLocation(program.name, "rowScale");
        // glUniform writes to the bound program, so it is bound before the constant shade is set.
        // In unlit variants the location is -1, which GL ignores.
        glUseProgram(program.name);
        glUniform3f(glGetUniformLocation(program.name, "shade"), Material::kShade.r, Material::kShade.g,
                    Material::kShade.b);
    }
    glUseProgram(program.name);
    // GL_TRUE transposes on upload, so the matrix is read row by row.
    glUniformMatrix4fv(program.toClip, 1, GL_TRUE, toClip.data());
    if (texture == nullptr) return;
    glUniform1f(program.mipmapBias, texture->mipmapBias());
    glUniform1f(program.rowScale, texture->rowScale);
}

}  // namespace brenvale
