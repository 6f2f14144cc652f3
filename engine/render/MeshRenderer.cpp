/*
 * Packs a mesh, its materials, its node's placement and its blend weight into a job for the shared
 * mesh painter. The job is built anew for each draw or feather, so a change of mesh or weight
 * shows at the next one. Without a mesh nothing is painted and the bounds are empty.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/internal/RenderSystem.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

MeshPainter::Job jobOf(const MeshRenderer& renderer) {
    // The mesh goes in as a bare pointer, which mesh_ keeps alive. A weight of 25 becomes 0.25.
    return {renderer.mesh().get(), renderer.sharedMaterials(), renderer.node().localToWorld(),
            renderer.blendWeight() / MeshRenderer::kFullBlendWeight,
            renderer.pass() == Renderer::Pass::Translucent};
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    setMaterial(material ? std::move(material) : Material::toon());
}

MeshRenderer& MeshRenderer::setMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    return *this;
}

MeshRenderer& MeshRenderer::setBlendWeight(float weight) {
    blendWeight_ = clamp(weight, 0, kFullBlendWeight);
    return *this;
}

Bounds MeshRenderer::bounds() const {
    return mesh_ ? mesh_->bounds().transformed(node().localToWorld()) : Bounds{};
}

void MeshRenderer::draw(DrawList& list, const View& /*view*/) const {
    if (mesh_) RenderSystem::current().meshPainter.paint(list, jobOf(*this));
}

void MeshRenderer::feather(DrawList& list) const {
    if (mesh_) RenderSystem::current().meshPainter.feather(list, jobOf(*this));
}

Renderer::Pass MeshRenderer::pass() const {
    // One see-through material is enough to move the whole mesh to the translucent pass.
    const auto blends = [](const auto& material) { return material->transparent || material->color().a < 1; };
    const bool translucent =
        (mesh_ && mesh_->hasTranslucentColors()) || std::ranges::any_of(sharedMaterials(), blends);
    return translucent ? Pass::Translucent : Pass::Solid;
}

}  // namespace brenvale
