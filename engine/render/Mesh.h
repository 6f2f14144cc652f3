#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Bounds.h"

namespace brenvale {

struct MeshVertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    /// (0, 0) is the picture's lower left corner and (1, 1) its upper right. x is never negative.
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
    /// How far the vertex moves at the blend shape's full weight.
    Vec3 blendOffset{0, 0, 0};
};

struct MeshTriangle {
    /// Clockwise as seen from outside.
    std::array<std::uint32_t, 3> corners{};
    /// Which of the renderer's materials covers it.
    std::uint32_t part = 0;
};

/// Triangles that never change, shared between renderers. MeshBuilder makes them.
class Mesh {
public:
    /// One side of a triangle.
    struct Side {
        std::uint32_t triangle = 0;
        std::uint32_t from = 0;
        std::uint32_t to = 0;
    };

    /// Where two triangles meet: a place where an outline may be drawn.
    struct Edge {
        Side side;
        /// The same as `side` at the rim of a surface.
        Side other;
        /// The surface folds or ends here, so the edge is inked wherever it shows.
        bool sharp = true;
        bool dividesColors = false;

        bool isOpen() const { return side.triangle == other.triangle; }
    };

    /// Throws std::invalid_argument if a triangle names a vertex that is not there.
    Mesh(std::vector<MeshVertex> vertices, std::vector<MeshTriangle> triangles);

    std::span<const MeshVertex> vertices() const { return vertices_; }
    std::span<const MeshTriangle> triangles() const { return triangles_; }
    std::span<const Edge> edges() const { return edges_; }
    /// Holds the mesh at every weight of its blend shape.
    const Bounds& bounds() const { return bounds_; }
    std::uint32_t partCount() const { return partCount_; }
    bool hasTranslucentColors() const { return translucent_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<MeshTriangle> triangles_;
    std::vector<Edge> edges_;
    Bounds bounds_;
    std::uint32_t partCount_ = 1;
    bool translucent_ = false;
};

}  // namespace brenvale
