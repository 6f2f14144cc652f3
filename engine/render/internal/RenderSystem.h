#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/internal/MeshPainter.h"
#include "engine/render/internal/RenderQueue.h"
#include "engine/scene/System.h"

namespace brenvale {

/// Knows what a world has enabled for drawing. At the end of each frame it does the drawing that a match
/// can observe, and so cannot wait for a screen: visibility and render textures.
class RenderSystem : public System {
public:
    static RenderSystem& current();

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void watchVisibility(Renderer& renderer) { watched_.emplace_back(renderer); }

    /// Fills a list with what a camera sees, and says whether that needs multisampling.
    bool collect(const Camera& camera, const View& view, DrawList& list);
    void collectOverlays(const View& view, DrawList& list);
    /// From the lowest order to the highest; valid until the next call.
    const std::vector<Ref<Camera>>& camerasInOrder();

    void beginFrame() override;
    void endFrame() override;

    // In the order of enabling.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<ScreenOverlay>> overlays;
    std::vector<Ref<SortingGroup>> groups;

    RandomStream particleRandom;
    MeshPainter meshPainter;

private:
    void reportVisibility();
    void paintTarget(const Camera& camera);

    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Renderer>> watched_;
    std::vector<Ref<Camera>> sortedCameras_;
    std::vector<Ref<ScreenOverlay>> sortedOverlays_;
    RenderQueue queue_;
    DrawList targetList_;
};

}  // namespace brenvale
