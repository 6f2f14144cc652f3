/*
 * Adds an overlay to the render system's list when enabled and erases it when disabled.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/render/internal/RenderSystem.h"

namespace brenvale {

void ScreenOverlay::onEnable() {
    RenderSystem::current().overlays.emplace_back(this);
}

void ScreenOverlay::onDisable() {
    std::erase(RenderSystem::current().overlays, Ref(this));
}

}  // namespace brenvale
