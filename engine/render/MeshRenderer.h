#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brenvale {

/// Shows a mesh. The light is fixed to the camera and comes from the upper left, as in the 2D pictures.
/// Meshes are batched, so their number costs no draw calls; each shown vertex costs time in every frame.
class MeshRenderer : public RendererOf<MeshRenderer> {
public:
    static constexpr float kFullBlendWeight = 100;

    /// With no material it gets Material::toon().
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {}, std::shared_ptr<Material> material = {});

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    MeshRenderer& setMesh(std::shared_ptr<const Mesh> mesh);

    /// The weight of the mesh's blend shape, 0 to 100.
    float blendWeight() const { return blendWeight_; }
    MeshRenderer& setBlendWeight(float weight);

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;
    void feather(DrawList& list) const override;
    Pass pass() const override;
    AtlasPage page() const override { return sharedMaterial().sprite.page(); }

private:
    std::shared_ptr<const Mesh> mesh_;
    float blendWeight_ = 0;
};

}  // namespace brenvale
