/*
 * Checks the triangles of a mesh when it is made and derives the rest from them: part count,
 * bounds, translucency and edges. To find the edges, each triangle side is keyed by the rounded
 * places of its ends and the sides are sorted, which puts those that coincide next to each other
 * to be paired. Places are compared and not indices, since faces with different normals or colours
 * have separate vertices at one point. The bounds must be complete before the edges are sought,
 * because they set the size of the rounding cell.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace brenvale {
namespace {

/// Normals that agree less than this (the cosine of 30 degrees) make a fold.
constexpr float kFoldCosine = 0.866f;
/// Vertices closer than this share of the mesh's size are one point.
constexpr float kWeldShare = 1e-5f;

using Point = std::array<int, 3>;

/// A side with its ends in a fixed order, so that the two sides of an edge sort together.
struct PlacedSide {
    std::pair<Point, Point> ends;
    Mesh::Side side;
};

std::vector<PlacedSide> sidesOf(const Mesh& mesh) {
    // A box with a diagonal of 2 gives cells of 0.00002. Measured from the centre, no coordinate
    // is more than about 50,000 cells, which an int holds easily.
    const float cell = mesh.bounds().size().length() * kWeldShare;
    const auto pointOf = [&](std::uint32_t index) {
        const Vec3 p = (mesh.vertices()[index].position - mesh.bounds().center()) / cell;
        return Point{roundToInt(p.x), roundToInt(p.y), roundToInt(p.z)};
    };
    std::vector<PlacedSide> sides;
    for (std::uint32_t triangle = 0; triangle < mesh.triangles().size(); ++triangle) {
        const auto& corners = mesh.triangles()[triangle].corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            std::uint32_t from = corners[i];
            std::uint32_t to = corners[(i + 1) % corners.size()];
            // The indices are swapped along with the places, so that the `from` ends of two paired
            // sides lie at the same point. edgeBetween() relies on that.
            if (pointOf(to) < pointOf(from)) std::swap(from, to);
            sides.push_back({{pointOf(from), pointOf(to)}, {triangle, from, to}});
        }
    }
    std::ranges::sort(sides, {},
                      [](const PlacedSide& each) { return std::tie(each.ends, each.side.triangle); });
    return sides;
}

Mesh::Edge edgeBetween(const Mesh& mesh, const Mesh::Side& side, const Mesh::Side& other) {
    const auto vertices = mesh.vertices();
    const auto folds = [&](std::uint32_t a, std::uint32_t b) {
        return dot(vertices[a].normal, vertices[b].normal) < kFoldCosine;
    };
    const bool sameLook = vertices[side.from].color == vertices[other.from].color &&
                          mesh.triangles()[side.triangle].part == mesh.triangles()[other.triangle].part;
    // Both ends must fold, so a crease that fades into a smooth surface at one end is not sharp.
    return {side, other, folds(side.from, other.from) && folds(side.to, other.to), !sameLook};
}

std::vector<Mesh::Edge> edgesOf(const Mesh& mesh) {
    const std::vector<PlacedSide> sides = sidesOf(mesh);
    std::vector<Mesh::Edge> edges;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Mesh::Side& side = sides[i].side;
        const bool isShared = i + 1 < sides.size() && sides[i + 1].ends == sides[i].ends;
        // The increment skips the partner just used. Of three sides in one place, the first two
        // pair up and the third becomes an open edge, sharp by default.
        edges.push_back(isShared ? edgeBetween(mesh, side, sides[++i].side) : Mesh::Edge{side, side});
    }
    return edges;
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<MeshTriangle> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    for (const MeshTriangle& triangle : triangles_) {
        // Comes before edgesOf(), which looks vertices up by these indices unchecked.
        if (std::ranges::max(triangle.corners) >= vertices_.size()) {
            throw std::invalid_argument("A triangle names a vertex that the mesh does not have");
        }
        partCount_ = std::max(partCount_, triangle.part + 1);
    }
    for (const MeshVertex& vertex : vertices_) {
        bounds_.include(vertex.position);
        // Partial weights lie on the line between the two positions, so including both ends is
        // enough.
        bounds_.include(vertex.position + vertex.blendOffset);
        translucent_ = translucent_ || vertex.color.a < 1;
    }
    edges_ = edgesOf(*this);
}

}  // namespace brenvale
