/*
 * Keeps a renderer's materials and enters it in the render system while it is enabled. Materials
 * count as shared when set, and materials() swaps them for clones.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/internal/RenderSystem.h"
#include "engine/scene/Node.h"

namespace brenvale {

Renderer& Renderer::setOrder(int order) {
    order_ = order;
    return *this;
}

std::span<const std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    if (materials_.empty()) materials_.push_back(Material::unlit());
    return materials_;
}

std::span<const std::shared_ptr<Material>> Renderer::materials() {
    // The flag stays up, so later calls return the same clones until setMaterials() lowers it.
    if (!std::exchange(ownsMaterials_, true)) {
        for (auto& material : materials_) material = std::make_shared<Material>(*material);
    }
    return sharedMaterials();
}

Renderer& Renderer::setMaterial(std::shared_ptr<Material> material) {
    return setMaterials({std::move(material)});
}

Renderer& Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // A null becomes the plain material, so materials() and tint() can dereference without a
    // check.
    for (auto& material : materials_) {
        if (!material) material = Material::unlit();
    }
    ownsMaterials_ = false;
    return *this;
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Bounds box = bounds();
    // One camera is enough, but it must both draw the node's layer and see the box.
    return std::ranges::any_of(RenderSystem::current().cameras, [&](const Ref<Camera>& camera) {
        return camera->layerMask().contains(node().layer()) && camera->view().sees(box);
    });
}

Event<bool>& Renderer::visibilityChanged() {
    // Made on first use, so a renderer is handed over for watching only once.
    if (!visibilityChanged_) {
        visibilityChanged_ = std::make_unique<Event<bool>>();
        RenderSystem::current().watchVisibility(*this);
    }
    return *visibilityChanged_;
}

void Renderer::onEnable() {
    RenderSystem::current().add(*this);
}

void Renderer::onDisable() {
    RenderSystem::current().remove(*this);
}

Color Renderer::tint() const {
    return materials_.empty() ? Color::white() : materials_.front()->color();
}

}  // namespace brenvale
