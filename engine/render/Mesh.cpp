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

/// One side of a triangle. Its ends are in a fixed order, so that the two sides of an edge sort together.
struct Side {
    std::pair<Point, Point> ends;
    std::uint32_t triangle;
    std::uint32_t from;
    std::uint32_t to;
};

std::vector<Side> sidesOf(const Mesh& mesh) {
    const float cell = mesh.bounds().size().length() * kWeldShare;
    const auto pointOf = [&](std::uint32_t index) {
        const Vec3 p = (mesh.vertices()[index].position - mesh.bounds().center()) / cell;
        return Point{roundToInt(p.x), roundToInt(p.y), roundToInt(p.z)};
    };
    std::vector<Side> sides;
    for (std::uint32_t triangle = 0; triangle < mesh.triangles().size(); ++triangle) {
        const auto& corners = mesh.triangles()[triangle].corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            std::uint32_t from = corners[i];
            std::uint32_t to = corners[(i + 1) % corners.size()];
            if (pointOf(to) < pointOf(from)) std::swap(from, to);
            sides.push_back({{pointOf(from), pointOf(to)}, triangle, from, to});
        }
    }
    std::ranges::sort(sides, {}, [](const Side& side) { return std::tie(side.ends, side.triangle); });
    return sides;
}

std::vector<Mesh::Edge> edgesOf(const Mesh& mesh) {
    const auto folds = [&](std::uint32_t a, std::uint32_t b) {
        return dot(mesh.vertices()[a].normal, mesh.vertices()[b].normal) < kFoldCosine;
    };
    const std::vector<Side> sides = sidesOf(mesh);
    std::vector<Mesh::Edge> edges;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Side& side = sides[i];
        Mesh::Edge edge{side.from, side.to, side.triangle, Mesh::Edge::kOpen, true};
        if (i + 1 < sides.size() && sides[i + 1].ends == side.ends) {
            const Side& other = sides[++i];
            edge.neighbour = other.triangle;
            edge.sharp = folds(side.from, other.from) && folds(side.to, other.to);
        }
        edges.push_back(edge);
    }
    return edges;
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<MeshTriangle> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    for (const MeshTriangle& triangle : triangles_) {
        if (std::ranges::max(triangle.corners) >= vertices_.size()) {
            throw std::invalid_argument("A triangle names a vertex that the mesh does not have");
        }
        partCount_ = std::max(partCount_, triangle.part + 1);
    }
    for (const MeshVertex& vertex : vertices_) {
        bounds_.include(vertex.position);
        bounds_.include(vertex.position + vertex.blendOffset);
        translucent_ = translucent_ || vertex.color.a < 1;
    }
    edges_ = edgesOf(*this);
}

}  // namespace brenvale
