#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/View.h"

namespace brenvale {

class Texture;

struct Vertex {
    /// World units for a renderer; pixels from the lower left corner for a screen overlay.
    Vec3 position{0, 0, 0};
    /// (0, 0) is the texture's upper left corner. x is never negative.
    Vec2 uv{0, 0};
    /// Multiplies the texture. Not premultiplied.
    Color32 color{255, 255, 255, 255};
    /// For lit brushes: shade lies where x is above 0, and the highlight where (y, z) is in the unit circle.
    Vec3 light{-1, 2, 2};
};

/// What triangles are filled with. The default is their vertex colours alone.
struct Brush {
    Brush() = default;
    /// The texture must outlive the frame being drawn.
    explicit Brush(const Texture& source) : texture(&source) {}
    explicit Brush(const SpriteInfo& sprite) : page(sprite.page), repeats(sprite.tiles) {}

    bool isTextured() const { return texture != nullptr || static_cast<bool>(page); }
    bool operator==(const Brush&) const = default;

    const Texture* texture = nullptr;
    AtlasPage page{};
    bool repeats = false;
    /// Replaces what is under it, which is quicker than blending but takes a draw call of its own.
    bool opaque = false;
    bool lit = false;
};

/// How a picture covers an area of another size than its own.
enum class SpriteFill { Stretched, Sliced, Tiled };

/// A picture placed on a rectangle of the local xy plane.
struct SpriteShape {
    /// With no sprite the rectangle is a plain colour.
    Sprite sprite{};
    Vec2 lowerLeft{0, 0};
    Vec2 upperRight{1, 1};
    Color color{1, 1, 1, 1};
    SpriteFill fill = SpriteFill::Stretched;
    /// Local units to one world unit of the picture: scales the borders of slices and the size of tiles.
    float pictureScale = 1;
};

/// The triangles of one view, in painting order. Runs with the same brush and clip become one draw call,
/// and plain colours join whatever run they follow. Triangles are two-sided.
class DrawList {
public:
    /// A run of indices that one draw call paints.
    struct Batch {
        Brush brush;
        std::optional<Rect> clip;
        bool writesDepth = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Lies under a cover, so it is not painted, but what it draws from stays on the device.
        bool hidden = false;
    };

    /// Three indices make a triangle; they count from the first of these vertices.
    void addTriangles(const Brush& brush, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// The corners go round the quad, in either direction.
    void addQuad(const Brush& brush, const std::array<Vertex, 4>& corners);
    void addSprite(const SpriteShape& shape, const Mat4& transform);

    /// For geometry made piece by piece: choose the brush, then add vertices and join them.
    void use(const Brush& brush);
    /// The same, but plain colours do not join a textured run: worth the draw call for a large area.
    void useExactly(const Brush& brush);
    std::uint32_t addVertex(const Vertex& vertex);
    void joinTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// The index that the next vertex will get.
    std::uint32_t nextVertex() const { return static_cast<std::uint32_t>(vertices_.size()); }

    /// What is added from now on shows only inside this rectangle of screen pixels. For overlays.
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }
    /// What is added from now on hides whatever is drawn behind it later.
    void setWritesDepth(bool writes) { writesDepth_ = writes; }
    bool writesDepth() const { return writesDepth_; }

    /// Hides all that was added so far, for something opaque over the whole view that comes next, unless some
    /// of it writes depth, which what comes later would still meet. Says whether it did.
    bool hideAllSoFar();

    /// For a flat list painted in order, such as the screen's overlays: moves each run back to join the last
    /// earlier run of its brush, when nothing painted between them overlaps it. A screen of cards that each
    /// switch between pages then costs a draw call for each page rather than one for each switch.
    void gatherRuns();

    /// For a list painted last, such as the screen's overlays: finds the last rectangle of one opaque plain
    /// colour over the whole view that starts or ends a run, such as a loading cover. It is taken out, all
    /// that was painted before it is hidden, and its colour is returned: clearing to it is quicker. What the
    /// list paints is then all that shows, over that colour.
    std::optional<Color32> takeCover();

    /// Empties the list, keeping its memory, for triangles that will be seen through this view.
    void reset(const View& view);
    const View& view() const { return view_; }
    bool usesDepth() const;
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    /// Some runs painted one after another, as one draw call.
    struct Gathering {
        std::size_t firstBatch = 0;
        std::vector<std::size_t> batches;
        std::vector<Rect> bounds;
    };

    bool canExtend(const Batch& batch, const Brush& brush) const;
    /// Whether the quad of these six indices covers the view in one opaque colour.
    bool isCoverAt(const Batch& batch, std::uint32_t firstIndex) const;
    Rect boundsOf(const Batch& batch) const;
    /// The last of those made that the run may join, or null if it must stay where it is.
    Gathering* gatheringFor(std::span<Gathering> made, const Batch& run, const Rect& bounds) const;
    void startBatch(const Brush& brush);

    View view_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Gathering> gatherings_;
    std::vector<std::uint32_t> gatheredIndices_;
    std::optional<Rect> clip_;
    bool writesDepth_ = false;
    bool plain_ = true;
};

}  // namespace brenvale
