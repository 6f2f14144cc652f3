/*
 * Collects vertices and indices into batches that each become one draw call, then offers ways to
 * cut the cost of painting them. Choosing a brush extends the last batch or starts another, and
 * the vertices and triangles added afterwards belong to that batch, so a brush has to come first.
 * Indices are absolute positions in the shared vertex array, which lets gatherRuns reorder them
 * and takeCover drop them without touching a vertex. A reset begins each new view.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <ranges>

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
    // Written as i + 2 < size so that an empty span does not wrap below zero; one or two indices
    // left over are ignored.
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
    // Set even when the batch is only extended: plain vertices that join a textured batch need the
    // uv that switches the texture off.
    plain_ = !brush.isTextured();
    if (batches_.empty() || !canExtend(batches_.back(), brush)) startBatch(brush);
}

void DrawList::useExactly(const Brush& brush) {
    use(brush);
    // The brush in use may have joined a batch with another one. If use() has just started a
    // batch, the brushes are equal and nothing more happens.
    if (batches_.back().brush != brush) startBatch(brush);
}

bool DrawList::canExtend(const Batch& batch, const Brush& brush) const {
    // These belong to the whole draw call, so a change in any of them needs a new batch. A hidden
    // batch takes nothing more, or the addition would vanish with it.
    if (batch.hidden || batch.clip != clip_ || batch.writesDepth != writesDepth_) return false;
    const Brush& current = batch.brush;
    // An unlit brush may join a lit batch, because a vertex's default light gives neither shade
    // nor highlight; a lit brush cannot join an unlit one.
    if (current.opaque != brush.opaque || (brush.lit && !current.lit)) return false;
    return !brush.isTextured() || (current.texture == brush.texture && current.page == brush.page &&
                                   current.repeats == brush.repeats);
}

void DrawList::startBatch(const Brush& brush) {
    // A brush that was chosen but never drawn with would otherwise leave an empty draw call.
    if (!batches_.empty() && batches_.back().indexCount == 0) batches_.pop_back();
    batches_.push_back({brush, clip_, writesDepth_, static_cast<std::uint32_t>(indices_.size()), 0});
}

std::uint32_t DrawList::addVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    // Follows the latest call of use(), so vertices must be added after their brush is chosen.
    if (plain_) vertices_.back().uv = kPlainUv;
    return nextVertex() - 1;
}

void DrawList::joinTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t corner : {a, b, c}) indices_.push_back(corner);
    // The triangle is counted in the last batch, so there must be one: use() comes before any
    // join.
    batches_.back().indexCount += 3;
}

void DrawList::joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The two triangles share the diagonal from a to c, a split that isCoverAt recognises.
    joinTriangle(a, b, c);
    joinTriangle(a, c, d);
}

bool DrawList::hideAllSoFar() {
    // Checked before anything is marked, so a refusal leaves the list as it was.
    if (std::ranges::any_of(batches_, &Batch::writesDepth)) return false;
    for (Batch& batch : batches_) batch.hidden = true;
    return true;
}

void DrawList::gatherRuns() {
    // With fewer than three runs, none can lie between two others.
    if (batches_.size() < 3) return;
    for (Gathering& gathering : gatherings_) {
        // Gatherings are kept from call to call for their memory, so only the first `used` of them
        // mean anything below.
        gathering.batches.clear();
        gathering.bounds.clear();
    }
    std::size_t used = 0;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Rect bounds = boundsOf(batches_[i]);
        Gathering* gathering = gatheringFor(std::span(gatherings_).first(used), batches_[i], bounds);
        if (gathering == nullptr) {
            if (used == gatherings_.size()) gatherings_.emplace_back();
            gathering = &gatherings_[used++];
            gathering->firstBatch = i;
        }
        gathering->batches.push_back(i);
        gathering->bounds.push_back(bounds);
    }
    // Every run has a gathering to itself, so the order would not change.
    if (used == batches_.size()) return;

    gatheredIndices_.clear();
    std::vector<Batch> gathered;
    gathered.reserve(used);
    for (std::size_t g = 0; g < used; ++g) {
        Batch batch = batches_[gatherings_[g].firstBatch];
        batch.firstIndex = static_cast<std::uint32_t>(gatheredIndices_.size());
        // With runs of 6, 12 and 6 indices whose first and third join, the new order is 6 + 6,
        // then 12: one batch starts at 0 with 12 indices, the other at 12 with 12.
        for (const std::size_t i : gatherings_[g].batches) {
            const auto first = indices_.begin() + batches_[i].firstIndex;
            gatheredIndices_.insert(gatheredIndices_.end(), first, first + batches_[i].indexCount);
        }
        batch.indexCount = static_cast<std::uint32_t>(gatheredIndices_.size()) - batch.firstIndex;
        gathered.push_back(batch);
    }
    // Swapped rather than moved, so both buffers keep their memory for the next call.
    indices_.swap(gatheredIndices_);
    batches_ = std::move(gathered);
}

Rect DrawList::boundsOf(const Batch& batch) const {
    Vec2 low{kInfinity, kInfinity};
    Vec2 high{-kInfinity, -kInfinity};
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const Vec3& position = vertices_[indices_[i]].position;
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return Rect::fromMinMax(low, high);
}

DrawList::Gathering* DrawList::gatheringFor(std::span<Gathering> made, const Batch& run,
                                            const Rect& bounds) const {
    // Goes from the newest gathering to the oldest, since a run that joins an older one moves back
    // past all those between.
    for (Gathering& gathering : std::ranges::reverse_view(made)) {
        const Batch& other = batches_[gathering.firstBatch];
        // All before a hidden run is hidden too.
        if (other.hidden) return nullptr;
        // Tested before the overlap: a run may overlap the gathering it joins, because it is still
        // painted after that one's earlier runs.
        if (other.brush == run.brush && other.clip == run.clip && other.writesDepth == run.writesDepth)
            return &gathering;
        // Joining it would paint the run under something that was painted over it.
        if (std::ranges::any_of(gathering.bounds, [&](const Rect& r) { return r.overlaps(bounds); }))
            return nullptr;
    }
    return nullptr;
}

std::optional<Color32> DrawList::takeCover() {
    constexpr std::uint32_t kQuad = 6;
    // Searches from the end, because the last cover hides the most.
    for (std::size_t i = batches_.size(); i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.indexCount < kQuad) continue;
        // A cover that ends a run hides the run too; one that starts a run hides only the runs before.
        std::size_t hiddenRuns = i + 1;
        std::uint32_t coverIndex = batch.firstIndex + batch.indexCount - kQuad;
        // The end of the run is tried first. In a run of 18 indices starting at 12 the cover would
        // be at 12 + 18 - 6 = 24, and all of the run goes under it; a cover at 12 leaves the other
        // 12 indices visible on top.
        if (!isCoverAt(batch, coverIndex)) {
            hiddenRuns = i;
            coverIndex = batch.firstIndex;
            if (!isCoverAt(batch, coverIndex)) continue;
            // Steps over the cover without erasing it, so the index ranges of the other batches
            // stay valid.
            batch.firstIndex += kQuad;
        }
        batch.indexCount -= kQuad;
        for (std::size_t run = 0; run < hiddenRuns; ++run) batches_[run].hidden = true;
        return vertices_[indices_[coverIndex]].color;
    }
    return std::nullopt;
}

bool DrawList::isCoverAt(const Batch& batch, std::uint32_t firstIndex) const {
    // A clip could cut the quad short, and a texture or light could vary its colour.
    if (batch.brush.isTextured() || batch.brush.lit || batch.clip || batch.writesDepth) return false;
    const std::span<const std::uint32_t> corners(indices_.data() + firstIndex, 6);
    const Color32 color = vertices_[corners[0]].color;
    if (color.a != UINT8_MAX) return false;
    std::array<Vec2, 6> places{};
    Vec2 low{kInfinity, kInfinity};
    Vec2 high{-kInfinity, -kInfinity};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& vertex = vertices_[corners[i]];
        if (vertex.color != color) return false;
        // In viewport coordinates the view is 0 to 1 on both axes, whatever its projection.
        places[i] = view_.toViewport(vertex.position).xy();
        low = {std::min(low.x, places[i].x), std::min(low.y, places[i].y)};
        high = {std::max(high.x, places[i].x), std::max(high.y, places[i].y)};
    }
    // Two triangles fill their bounds when every corner lies on a corner of the bounds and they share just
    // the two ends of a diagonal.
    const auto onCorner = [&](Vec2 place) {
        return (place.x == low.x || place.x == high.x) && (place.y == low.y || place.y == high.y);
    };
    const auto second = std::span(places).last(3);
    std::array<Vec2, 3> shared{};
    std::size_t sharedCount = 0;
    // For (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1) the shared places are (0,0) and (1,1), which
    // differ in both x and y: a diagonal. Sharing a side such as (0,0) (1,0) would leave part of
    // the bounds unfilled.
    for (const Vec2 place : std::span(places).first(3)) {
        if (std::ranges::find(second, place) != second.end()) shared[sharedCount++] = place;
    }
    const bool splitDiagonally = sharedCount == 2 && shared[0].x != shared[1].x && shared[0].y != shared[1].y;
    // The quad may reach beyond the view, but must not fall short of any edge.
    const bool coversView = low.x <= 0 && low.y <= 0 && high.x >= 1 && high.y >= 1;
    return std::ranges::all_of(places, onCorner) && splitDiagonally && coversView;
}

void DrawList::reset(const View& view) {
    view_ = view;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // Clip and depth writing would otherwise carry over into the next view. The plain flag needs
    // no reset, since use() sets it before any vertex is added.
    clip_.reset();
    writesDepth_ = false;
}

bool DrawList::usesDepth() const {
    return std::ranges::any_of(batches_, &Batch::writesDepth);
}

}  // namespace brenvale
