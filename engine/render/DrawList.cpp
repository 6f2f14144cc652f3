#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/internal/SpritePainter.h"

namespace brenvale {
namespace {

/// Tells the shader to ignore the texture.
constexpr Vec2 kPlainUv{-1, 0};

}  // namespace

void DrawList::addTriangles(const Brush& brush, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    use(brush);
    const std::uint32_t first = nextVertex();
    for (const Vertex& vertex : vertices) addVertex(vertex);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        joinTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

void DrawList::addQuad(const Brush& brush, const std::array<Vertex, 4>& corners) {
    use(brush);
    const std::uint32_t first = nextVertex();
    for (const Vertex& corner : corners) addVertex(corner);
    joinQuad(first, first + 1, first + 2, first + 3);
}

void DrawList::addSprite(const SpriteShape& shape, const Mat4& transform) {
    paintSprite(*this, shape, transform);
}

void DrawList::use(const Brush& brush) {
    plain_ = !brush.isTextured();
    if (batches_.empty() || !canExtend(batches_.back(), brush)) startBatch(brush);
}

void DrawList::useExactly(const Brush& brush) {
    use(brush);
    if (batches_.back().brush != brush) startBatch(brush);
}

bool DrawList::canExtend(const Batch& batch, const Brush& brush) const {
    if (batch.clip != clip_ || batch.writesDepth != writesDepth_) return false;
    const Brush& current = batch.brush;
    if (current.opaque != brush.opaque || (brush.lit && !current.lit)) return false;
    return !brush.isTextured() || (current.texture == brush.texture && current.page == brush.page &&
                                   current.repeats == brush.repeats);
}

void DrawList::startBatch(const Brush& brush) {
    if (!batches_.empty() && batches_.back().indexCount == 0) batches_.pop_back();
    batches_.push_back({brush, clip_, writesDepth_, static_cast<std::uint32_t>(indices_.size()), 0});
}

std::uint32_t DrawList::addVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    if (plain_) vertices_.back().uv = kPlainUv;
    return nextVertex() - 1;
}

void DrawList::joinTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t corner : {a, b, c}) indices_.push_back(corner);
    batches_.back().indexCount += 3;
}

void DrawList::joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    joinTriangle(a, b, c);
    joinTriangle(a, c, d);
}

void DrawList::reset(const View& view) {
    view_ = view;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
    writesDepth_ = false;
}

bool DrawList::usesDepth() const {
    return std::ranges::any_of(batches_, &Batch::writesDepth);
}

}  // namespace brenvale
