#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/EdgePainter.h"

namespace brenvale {

/// Moves, lights and outlines meshes on the processor, so that any number of them share a draw call. It
/// keeps its working memory from one mesh to the next.
class MeshPainter {
public:
    struct Job {
        const Mesh* mesh = nullptr;
        /// At least one; parts beyond the last use the last.
        std::span<const std::shared_ptr<Material>> materials;
        Mat4 transform;
        /// 0 to 1.
        float blend = 0;
        bool translucent = false;
    };

    void paint(DrawList& list, const Job& job);
    /// Smooths what paint() drew, by laying a fading pixel along each edge that shows.
    void feather(DrawList& list, const Job& job);

private:
    void begin(const Job& job, const View& view);
    void placeVertices();
    void findFrontFaces();

    void paintSurface(DrawList& list, std::uint32_t part);
    void paintOutline(DrawList& list, std::uint32_t part) const;
    void featherSide(DrawList& list, const Mesh::Side& side) const;

    const Material& materialOf(std::uint32_t part) const;
    const Material& materialOf(const Mesh::Side& side) const;
    bool shows(const Mesh::Side& side) const;
    bool isInked(const Mesh::Edge& edge) const;
    InkEnd inkAt(std::uint32_t index, const Mesh::Edge& edge) const;
    Vertex vertexAt(std::uint32_t index, const Material& material, const SpriteInfo& picture) const;
    Vec3 worldNormal(std::uint32_t index) const;

    Job job_;
    View view_;
    float widestInk_ = 0;
    std::array<Vec3, 3> normalAxes_;
    /// -1 when the transform mirrors.
    float handedness_ = 1;
    std::vector<Vec3> positions_;
    std::vector<std::uint8_t> facesCamera_;
    /// For each vertex of the mesh, its index in the draw list once it is there.
    std::vector<std::uint32_t> listed_;
};

}  // namespace brenvale
