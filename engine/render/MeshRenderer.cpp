#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/internal/RenderSystem.h"
#include "engine/scene/Node.h"

namespace brenvale {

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
    if (!mesh_) return;
    RenderSystem::current().meshPainter.paint(
        list, {*mesh_, sharedMaterials(), node().localToWorld(), blendWeight_ / kFullBlendWeight});
}

Renderer::Pass MeshRenderer::pass() const {
    const auto blends = [](const auto& material) { return material->transparent || material->color().a < 1; };
    const bool translucent =
        (mesh_ && mesh_->hasTranslucentColors()) || std::ranges::any_of(sharedMaterials(), blends);
    return translucent ? Pass::Translucent : Pass::Solid;
}

}  // namespace brenvale
