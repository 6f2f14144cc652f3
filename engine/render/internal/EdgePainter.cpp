#include "engine/render/internal/EdgePainter.h"

#include <array>

namespace brenvale {
namespace {

/// Half a hexagon of width 1, as (along, across).
constexpr std::array<Vec2, 4> kCap = {{{0, -0.5f}, {0.433f, -0.25f}, {0.433f, 0.25f}, {0, 0.5f}}};
constexpr std::uint32_t kInkCorners = 2 * kCap.size();
/// Pixels by which a feather floats toward the camera, clear of the surface next to it.
constexpr float kFeatherLift = 3;
/// The same for ink, in its own widths: a round surface climbs steeply beside its silhouette.
constexpr float kInkFeatherLift = 2.5f;
/// In widths. Shorter strokes are pieces of a curve, whose ends lie inside their neighbours.
constexpr float kLongStroke = 4;
/// In pixels.
constexpr float kOverlap = 0.4f;

/// The unit vector in the plane of the screen that looks square to a line.
Vec3 acrossOf(const View& view, Vec3 from, Vec3 to) {
    const Vec3 side = cross(to - from, view.directionTo(from));
    return (side - view.forward * dot(side, view.forward)).normalized();
}

/// The outline of a stroke, corner by corner.
class InkShape {
public:
    InkShape(const View& view, const InkEnd& from, const InkEnd& to)
        : from_(from),
          to_(to),
          across_(acrossOf(view, from.position, to.position)),
          along_(cross(view.forward, across_)) {}

    Vec3 along() const { return along_; }

    Vec3 corner(std::uint32_t index, float extraWidth = 0) const {
        const bool atStart = index % kInkCorners >= kCap.size();
        const InkEnd& end = atStart ? from_ : to_;
        const Vec2 offset = kCap[index % kCap.size()] * (atStart ? -1.0f : 1.0f);
        return end.position + (along_ * offset.x + across_ * offset.y) * (end.width + extraWidth);
    }

private:
    InkEnd from_;
    InkEnd to_;
    Vec3 across_;
    Vec3 along_;
};

void addFadingQuad(DrawList& list, const Vertex& a, const Vertex& b, Vec3 beyondB, Vec3 beyondA) {
    const auto faded = [](Vertex vertex, Vec3 position) {
        vertex.position = position;
        vertex.color.a = 0;
        return vertex;
    };
    const std::uint32_t first = list.nextVertex();
    for (const Vertex& vertex : {a, b, faded(b, beyondB), faded(a, beyondA)}) list.addVertex(vertex);
    list.joinQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace

InkEnd InkEnd::lifted(const View& view, float distance) const {
    const Vec3 nearer = position - view.directionTo(position) * distance;
    return {nearer, width * view.pixelSizeAt(nearer) / view.pixelSizeAt(position)};
}

void paintInk(DrawList& list, const InkEnd& from, const InkEnd& to, Color32 color) {
    const InkShape shape(list.view(), from, to);
    const std::uint32_t first = list.nextVertex();
    for (std::uint32_t i = 0; i < kInkCorners; ++i) list.addVertex({shape.corner(i), {}, color});
    list.joinQuad(first, first + 1, first + 2, first + 3);
    list.joinQuad(first + 4, first + 5, first + 6, first + 7);
    list.joinQuad(first, first + 3, first + 4, first + 7);
}

void featherInk(DrawList& list, const InkEnd& from, const InkEnd& to, Color32 color, bool sharp) {
    const View& view = list.view();
    const InkEnd start = from.lifted(view, from.width * kInkFeatherLift);
    const InkShape shape(view, start, to.lifted(view, to.width * kInkFeatherLift));
    const float pixel = view.pixelSizeAt(start.position);
    const bool ends = sharp && distance(from.position, to.position) > kLongStroke * from.width;
    for (std::uint32_t i = 0; i < kInkCorners; ++i) {
        const bool isLongSide = (i + 1) % kCap.size() == 0;
        if (!isLongSide && !ends) continue;
        // Feathers overlap the ink and each other a little, or stray pixels would show between them.
        const Vec3 past = isLongSide ? shape.along() * (i < kCap.size() ? pixel : -pixel) * kOverlap : Vec3{};
        const float inside = -kOverlap * pixel;
        addFadingQuad(list, {shape.corner(i, inside) + past, {}, color},
                      {shape.corner(i + 1, inside) - past, {}, color}, shape.corner(i + 1, 2 * pixel) - past,
                      shape.corner(i, 2 * pixel) + past);
    }
}

void featherEdge(DrawList& list, Vertex from, Vertex to, Vec3 inside) {
    const View& view = list.view();
    const Vec3 facing = cross(to.position - from.position, view.directionTo(from.position));
    const Vec3 outward =
        acrossOf(view, from.position, to.position) * -sign(dot(facing, inside - from.position));
    const auto lift = [&](Vertex& vertex) {
        const float pixel = view.pixelSizeAt(vertex.position);
        vertex.position -= view.directionTo(vertex.position) * (pixel * kFeatherLift);
        return vertex.position + outward * pixel;
    };
    const Vec3 beyondFrom = lift(from);
    const Vec3 beyondTo = lift(to);
    addFadingQuad(list, from, to, beyondTo, beyondFrom);
}

}  // namespace brenvale
