#include "engine/render/internal/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

/// From this share of the view on, the cheapest way of filling is worth a draw call of its own.
constexpr float kLargeShare = 0.2f;
constexpr int kMostTilesAcross = 256;
/// An edge that strays less than this from a screen axis, over its length, is straight.
constexpr float kStraight = 1e-4f;

/// A stretch of one axis: where it lies in the shape and which part of the picture it shows, both as 0..1.
struct Span {
    float from = 0;
    float to = 1;
    float pictureFrom = 0;
    float pictureTo = 1;
};

/// How one axis of a shape is cut into spans.
struct Axis {
    SpriteFill fill;
    /// The length of the shape, counted in lengths of the picture.
    float pictures;
    /// The borders as shares of the picture.
    float lowBorder;
    float highBorder;
    bool pageRepeats;

    int spanCount() const {
        if (fill == SpriteFill::Sliced) return 3;
        if (fill == SpriteFill::Stretched || pageRepeats) return 1;
        return static_cast<int>(std::ceil(std::min<float>(pictures, kMostTilesAcross)));
    }

    Span span(int index) const {
        if (fill == SpriteFill::Sliced) return slice(static_cast<std::size_t>(index));
        if (fill == SpriteFill::Stretched) return {};
        if (pageRepeats) return {0, 1, 0, pictures};
        const auto start = static_cast<float>(index);
        const float end = std::min(start + 1, pictures);
        return {start / pictures, end / pictures, 0, end - start};
    }

    /// Borders shrink together when the shape is too small for them.
    Span slice(std::size_t index) const {
        const float room = std::max(pictures, lowBorder + highBorder);
        const std::array cuts = {0.0f, lowBorder / room, 1 - highBorder / room, 1.0f};
        const std::array pictureCuts = {0.0f, lowBorder, 1 - highBorder, 1.0f};
        return {cuts[index], cuts[index + 1], pictureCuts[index], pictureCuts[index + 1]};
    }
};

class SpritePainter {
public:
    SpritePainter(DrawList& list, const SpriteShape& shape, const Mat4& transform)
        : list_(list),
          shape_(shape),
          info_(shape.sprite.info()),
          color_(Color32::from(shape.color)),
          origin_(transform.transformPoint({shape.lowerLeft.x, shape.lowerLeft.y, 0})),
          across_(transform.transformVector({shape.upperRight.x - shape.lowerLeft.x, 0, 0})),
          upward_(transform.transformVector({0, shape.upperRight.y - shape.lowerLeft.y, 0})) {}

    void paint() {
        if (color_.a == 0 || !(cross(across_, upward_).lengthSquared() > 0)) return;
        const bool hardEdged = !shape_.sprite || info_.opaque;
        const bool feathered = hardEdged && isSlanted();
        // What shows of a picture whose opaque part fills the view lets nothing through, whatever its edges.
        const bool hidesView = coversView() && list_.hideAllSoFar();
        chooseBrush(hidesView || (hardEdged && !feathered && color_.a == UINT8_MAX));

        const Vec2 size = shape_.upperRight - shape_.lowerLeft;
        const Axis columns = axis(size.x, info_.size.x, info_.border.left, info_.border.right);
        const Axis rows = axis(size.y, info_.size.y, info_.border.bottom, info_.border.top);
        for (int row = 0; row < rows.spanCount(); ++row) {
            for (int column = 0; column < columns.spanCount(); ++column) {
                addCell(columns.span(column), rows.span(row), feathered);
            }
        }
    }

private:
    void chooseBrush(bool opaque) {
        Brush brush(info_);
        if (!isLarge()) return list_.use(brush);
        brush.opaque = opaque;
        list_.useExactly(brush);
    }

    bool isLarge() const {
        const View& view = list_.view();
        const float height = view.pixelSizeAt(origin_) * view.pixelHeight;
        return std::abs(dot(cross(across_, upward_), view.forward)) >
               kLargeShare * height * height * view.aspect;
    }

    /// Whether the picture's opaque part, stretched over the shape, covers the view.
    bool coversView() const {
        const View& view = list_.view();
        const Rect& core = info_.opaqueCore;
        const bool mayCover = shape_.sprite && shape_.fill == SpriteFill::Stretched &&
                              color_.a == UINT8_MAX && view.orthographic && !list_.clip() && core.width > 0 &&
                              core.height > 0;
        if (!mayCover) return false;
        std::array<Vec2, 4> corners{};
        const std::array<Vec2, 4> inPicture{
            core.min(), {core.xMax(), core.yMin()}, core.max(), {core.xMin(), core.yMax()}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 place = view.toViewport(origin_ + across_ * inPicture[i].x + upward_ * inPicture[i].y);
            // What lies nearer than the near side of the view or beyond its far side is cut off, and hides
            // nothing. Depth changes evenly over the picture, so its corners tell for all of it.
            if (place.z < view.nearClip || place.z > view.farClip) return false;
            corners[i] = place.xy();
        }
        // Each corner of the view lies on the same side of every edge of the core, which is convex.
        const auto inside = [&](Vec2 point) {
            int turns = 0;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
                const Vec2 toPoint = point - corners[i];
                turns += edge.x * toPoint.y - edge.y * toPoint.x >= 0 ? 1 : -1;
            }
            return std::abs(turns) == static_cast<int>(corners.size());
        };
        return std::ranges::all_of(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, inside);
    }

    bool isSlanted() const {
        const View& view = list_.view();
        const auto slants = [&](Vec3 edge) {
            const float x = std::abs(dot(edge, view.right));
            const float y = std::abs(dot(edge, view.up));
            const float z = view.orthographic ? 0 : std::abs(dot(edge, view.forward));
            return std::max(std::min(x, y), z) > kStraight * std::max(x, y);
        };
        return slants(across_) || slants(upward_);
    }

    Axis axis(float length, float pictureLength, float lowBorder, float highBorder) const {
        if (!(pictureLength * shape_.pictureScale > 0)) return {SpriteFill::Stretched, 1, 0, 0, false};
        return {shape_.fill, std::abs(length) / (pictureLength * shape_.pictureScale),
                lowBorder / pictureLength, highBorder / pictureLength, info_.tiles};
    }

    void addCell(const Span& x, const Span& y, bool feathered) {
        if (x.to <= x.from || y.to <= y.from) return;
        const std::array corners = {vertexAt({x.from, y.from}, {x.pictureFrom, y.pictureFrom}),
                                    vertexAt({x.to, y.from}, {x.pictureTo, y.pictureFrom}),
                                    vertexAt({x.to, y.to}, {x.pictureTo, y.pictureTo}),
                                    vertexAt({x.from, y.to}, {x.pictureFrom, y.pictureTo})};
        const std::uint32_t first = list_.nextVertex();
        for (const Vertex& corner : corners) list_.addVertex(corner);
        list_.joinQuad(first, first + 1, first + 2, first + 3);
        if (feathered) addFeather(corners, first, {y.from == 0, x.to == 1, y.to == 1, x.from == 0});
    }

    /// A picture with no transparent margin would show steps along a slanted edge, so its outer sides
    /// (bottom, right, top, left) fade out over one more pixel.
    void addFeather(const std::array<Vertex, 4>& corners, std::uint32_t first, std::array<bool, 4> isOuter) {
        const Vec3 right = across_.normalized();
        const Vec3 up = upward_.normalized();
        const std::array outward = {-right - up, right - up, right + up, up - right};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vertex faded = corners[i];
            faded.position += outward[i] * list_.view().pixelSizeAt(faded.position);
            faded.color.a = 0;
            list_.addVertex(faded);
        }
        for (std::uint32_t side = 0; side < 4; ++side) {
            const std::uint32_t next = (side + 1) % 4;
            if (isOuter[side]) list_.joinQuad(first + side, first + next, first + 4 + next, first + 4 + side);
        }
    }

    Vertex vertexAt(Vec2 place, Vec2 inPicture) const {
        return {origin_ + across_ * place.x + upward_ * place.y, uvAt(info_, inPicture), color_};
    }

    DrawList& list_;
    const SpriteShape& shape_;
    const SpriteInfo& info_;
    Color32 color_;
    Vec3 origin_;
    Vec3 across_;
    Vec3 upward_;
};

}  // namespace

void paintSprite(DrawList& list, const SpriteShape& shape, const Mat4& transform) {
    SpritePainter(list, shape, transform).paint();
}

}  // namespace brenvale
