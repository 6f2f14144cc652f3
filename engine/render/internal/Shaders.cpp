#include "engine/render/internal/Shaders.h"

#include <string>

#include "engine/render/FrameDrawer.h"
#include "engine/render/Material.h"

namespace brenvale {
namespace {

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

constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform vec3 shade;
uniform float mipmapBias;
#ifdef VEILED
uniform float veilKeep;
uniform vec4 veilAdded;
uniform bool blends;
#endif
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
#ifdef VEILED
    // Blending multiplies what is added by the pixel's alpha; an opaque pixel replaces what was there.
    pixel = pixel * veilKeep + veilAdded * (blends ? pixel.a : 1.0);
#endif
}
)";

void attachShader(GLuint program, GLenum stage, const Shaders::Variant& variant, const char* body) {
    const std::array<const char*, 5> sources = {
        "#version 300 es\n", variant.textured ? "#define TEXTURED\n" : "", variant.lit ? "#define LIT\n" : "",
        variant.veiled ? "#define VEILED\n" : "", body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

std::string firstLineOfLog(GLuint program) {
    std::array<char, 256> text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    const std::string log = text.data();
    return log.substr(0, log.find('\n'));
}

GLuint link(const Shaders::Variant& variant) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, variant, kVertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, variant, kFragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw GraphicsError("Cannot draw: a shader was refused: " + firstLineOfLog(program));
    return program;
}

}  // namespace

void Shaders::use(const Brush& brush, const ClipMatrix& toClip, const GpuTexture* texture, const Veil& veil) {
    const Variant variant{.textured = brush.isTextured(), .lit = brush.lit, .veiled = veil != Veil{}};
    Program& program = programs_[variant.index()];
    if (program.name == 0) program = prepare(variant);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.toClip, 1, GL_TRUE, toClip.data());
    if (variant.veiled) {
        glUniform1f(program.veilKeep, veil.keep);
        glUniform4f(program.veilAdded, veil.added.x, veil.added.y, veil.added.z, 1 - veil.keep);
        glUniform1i(program.blends, brush.opaque ? 0 : 1);
    }
    if (texture == nullptr) return;
    glUniform1f(program.mipmapBias, texture->mipmapBias());
    glUniform1f(program.rowScale, texture->rowScale);
}

Shaders::Program Shaders::prepare(const Variant& variant) {
    Program program;
    program.name = link(variant);
    const auto uniform = [&](const char* name) { return glGetUniformLocation(program.name, name); };
    program.toClip = uniform("toClip");
    program.mipmapBias = uniform("mipmapBias");
    program.rowScale = uniform("rowScale");
    program.veilKeep = uniform("veilKeep");
    program.veilAdded = uniform("veilAdded");
    program.blends = uniform("blends");
    glUseProgram(program.name);
    glUniform3f(uniform("shade"), Material::kShade.r, Material::kShade.g, Material::kShade.b);
    return program;
}

}  // namespace brenvale
