#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace brenvale {

/// Moves, lights and outlines meshes on the processor, so that any number of them share a draw call. It
/// keeps its working memory from one mesh to the next.
class MeshPainter {
public:
    struct Job {
        const Mesh& mesh;
        /// At least one; parts beyond the last use the last.
        std::span<const std::shared_ptr<Material>> materials;
        Mat4 transform;
        /// 0 to 1.
        float blend = 0;
    };

    void paint(DrawList& list, const Job& job);

private:
    void placeVertices(const Job& job);
    void findFrontFaces(const Job& job, const View& view);
    void paintSurface(DrawList& list, const Job& job, std::uint32_t part, const Material& material);
    void paintOutline(DrawList& list, const Job& job, std::uint32_t part, const Material& material) const;
    bool isInked(const Mesh::Edge& edge, const Material& material) const;
    Vec3 worldNormal(const MeshVertex& vertex) const;

    std::vector<Vec3> positions_;
    std::vector<std::uint8_t> facesCamera_;
    /// For each vertex of the mesh, its index in the draw list once it is there.
    std::vector<std::uint32_t> listed_;
    std::array<Vec3, 3> normalAxes_;
    /// -1 when the transform mirrors.
    float handedness_ = 1;
};

}  // namespace brenvale
