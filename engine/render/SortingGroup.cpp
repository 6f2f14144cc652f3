/*
 * Enters a sorting group in the render system's list when enabled and erases it when disabled.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/internal/RenderSystem.h"

namespace brenvale {

void SortingGroup::onEnable() {
    RenderSystem::current().groups.emplace_back(this);
}

void SortingGroup::onDisable() {
    std::erase(RenderSystem::current().groups, Ref(this));
}

}  // namespace brenvale
