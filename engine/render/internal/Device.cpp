#include "engine/render/internal/Device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Texture.h"
#include "engine/render/internal/OffscreenContext.h"
#include "engine/render/internal/TexelStep.h"

namespace brenvale {
namespace {

/// Never destroyed: by the time statics are, the driver may have been unloaded.
std::unique_ptr<Device>& theDevice() {
    static auto& device = *new std::unique_ptr<Device>();
    return device;
}

bool drawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name == nullptr) throw GraphicsError("Cannot draw: no OpenGL ES 3 context is current.");
    return std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr;
}

/// GL counts no multisampling as 0 samples, and this as 1.
int mostSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::max(1, static_cast<int>(most));
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

/// GL takes offsets into its buffers as pointers.
const void* asPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void describeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), asPointer(offset));
}

/// The view's axes are left-handed and clip space is too, so forward maps straight to depth.
ClipMatrix clipMatrixOf(const View& view, Device::Orientation orientation) {
    ClipMatrix matrix{};
    const auto setRow = [&](std::size_t row, Vec3 axis, float offset) {
        const std::array values = {axis.x, axis.y, axis.z, offset - dot(axis, view.position)};
        std::ranges::copy(values, &matrix[4 * row]);
    };
    const float range = view.farClip - view.nearClip;
    const float middle = (view.farClip + view.nearClip) / range;
    const float flip = orientation == Device::Orientation::Texture ? -1.0f : 1.0f;
    setRow(0, view.right / (view.halfHeight * view.aspect), 0);
    setRow(1, view.up * (flip / view.halfHeight), 0);
    if (view.orthographic) {
        setRow(2, view.forward * (2 / range), -middle);
        setRow(3, {0, 0, 0}, 1);
    } else {
        setRow(2, view.forward * middle, -2 * view.farClip * view.nearClip / range);
        setRow(3, view.forward, 0);
    }
    return matrix;
}

void applyClip(const std::optional<Rect>& clip, const View& view, const Viewport& area) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const float scale = static_cast<float>(area.height) / view.pixelHeight;
    const auto toPixel = [scale](float value, int limit) {
        return static_cast<int>(std::lround(std::clamp(value * scale, 0.0f, static_cast<float>(limit))));
    };
    const int left = toPixel(clip->min().x, area.width);
    const int bottom = toPixel(clip->min().y, area.height);
    glScissor(area.x + left, area.y + bottom, std::max(0, toPixel(clip->max().x, area.width) - left),
              std::max(0, toPixel(clip->max().y, area.height) - bottom));
}

void beginDepth(bool usesDepth) {
    setEnabled(GL_DEPTH_TEST, usesDepth);
    if (!usesDepth) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

/// What does not write depth is nudged toward the camera, so that a sprite can lie exactly on a floor.
void applyDepth(bool writesDepth) {
    glDepthMask(writesDepth);
    setEnabled(GL_POLYGON_OFFSET_FILL, !writesDepth);
}

/// A software device keeps each texture, pages and surfaces included, in one block from the allocator.
/// Blocks this large are each mapped apart and given back whole when freed. Left to itself, glibc raises
/// this threshold to the size of the first large block freed, after which pages loaded and dropped one by
/// one, as a scrolled menu does, fill the heap with holes that it seldom gives back: the process grew by some
/// 15 MB on the way to a game at the end of the list.
constexpr int kMappedApartBytes = 1 << 20;
/// A frame's work on a software device takes a megabyte or so from the top of the heap, and gives it back at
/// the end of the frame. glibc would hand it back to the system, and the next frame would fault it in again
/// page by page, which took 1.5 ms of a frame of many meshes at full HD. This much free memory stays on top
/// of each heap; an unload gives back the main thread's, though not that of a thread that decodes. With twice
/// as much kept, a soak of many matches ended 5 MB above where it stood after a fifth of them.
constexpr int kKeptOnTopBytes = 4 << 20;

void tuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptOnTopBytes);
#endif
}

void makeFullSizeSampler(GLuint sampler, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Device& Device::current() {
    if (!theDevice()) theDevice() = std::make_unique<Device>(std::make_unique<OffscreenContext>());
    return *theDevice();
}

void Device::adoptWindowContext() {
    theDevice().reset();
    theDevice() = std::make_unique<Device>(nullptr);
}

void Device::releaseWindowContext() {
    theDevice().reset();
}

Device::Device(std::unique_ptr<OffscreenContext> context)
    : context_(std::move(context)), isSoftware_(drawsInSoftware()), mostSamples_(mostSamples()) {
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    describeAttribute(Shaders::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Shaders::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(Shaders::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(Shaders::kLight, 3, GL_FLOAT, offsetof(Vertex, light));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -8);
    glDisable(GL_DITHER);
    makeFullSizeSampler(fullSizeClamped_.name(), GL_CLAMP_TO_EDGE);
    makeFullSizeSampler(fullSizeRepeated_.name(), GL_REPEAT);
    if (isSoftware_) tuneAllocator();
}

Device::~Device() {
    GlObject::forgetAll();
}

void Device::clearAll(const Region& region, Color color) {
    region.bind();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::clearArea(const Region& region, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.area.x, region.area.y, region.area.width, region.area.height);
    clearAll(region, color);
    glDisable(GL_SCISSOR_TEST);
}

void Device::paint(const DrawList& list, const Region& region, Orientation orientation) {
    if (list.indices().empty()) return;
    const ClipMatrix toClip = clipMatrixOf(list.view(), orientation);
    const bool usesDepth = list.usesDepth();
    pages_.tick();
    region.bind();
    beginDepth(usesDepth);
    upload(list);
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.indexCount == 0) continue;
        if (batch.hidden) {
            textureOf(batch.brush);
            continue;
        }
        apply(list, batch, toClip, region.area);
        applyClip(batch.clip, list.view(), region.area);
        if (usesDepth) applyDepth(batch.writesDepth);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       asPointer(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindSampler(0, 0);
}

void Device::upload(const DrawList& list) {
    const auto send = [](GLenum target, auto values) {
        glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STREAM_DRAW);
    };
    send(GL_ARRAY_BUFFER, list.vertices());
    send(GL_ELEMENT_ARRAY_BUFFER, list.indices());
}

void Device::keep(const DrawList& list) {
    pages_.tick();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.indexCount > 0) textureOf(batch.brush);
    }
}

GpuTexture* Device::textureOf(const Brush& brush) {
    if (brush.texture != nullptr) return &brush.texture->onDevice();
    if (brush.page) return &pages_.textureOf(brush.page);
    return nullptr;
}

void Device::apply(const DrawList& list, const DrawList::Batch& batch, const ClipMatrix& toClip,
                   const Viewport& area) {
    const Brush& brush = batch.brush;
    GpuTexture* texture = textureOf(brush);
    if (texture != nullptr) {
        texture->bind(brush.repeats);
        chooseSampling(list, batch, *texture, toClip, area);
    }
    shaders_.use(brush, toClip, texture);
    setEnabled(GL_BLEND, !brush.opaque);
}

void Device::chooseSampling(const DrawList& list, const DrawList::Batch& batch, const GpuTexture& texture,
                            const ClipMatrix& toClip, const Viewport& area) const {
    // A nearest mipmap is the full-size picture while the level that the step calls for stays under a half.
    // Only a software driver gains, and only there is its estimate of the step known to be no longer than
    // the bound: a graphics card may take it to be longer and pick the next mipmap.
    constexpr float kFullSizeLevels = 0.5F;
    bool fullSize = false;
    if (isSoftware_ && texture.picksMipmaps()) {
        const TexelStep step{
            .toClip = toClip,
            .clipSpan = Vec2(static_cast<float>(area.width), static_cast<float>(area.height)),
            .textureSpan = texture.span()};
        const auto indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
        fullSize = step.largest(list.vertices(), indices) < std::exp2(kFullSizeLevels - texture.mipmapBias());
    }
    const GLuint sampler = batch.brush.repeats ? fullSizeRepeated_.name() : fullSizeClamped_.name();
    glBindSampler(0, fullSize ? sampler : 0);
}

}  // namespace brenvale
