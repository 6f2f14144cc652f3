/*
 * Holds what a world has enabled for drawing and turns it into draw lists. collect() passes the
 * renderers on a camera's layers and in its view through the queue, while overlays bypass the
 * queue and are drawn in their own order. At the end of a frame, visibility changes are reported
 * first, and then each camera with a target is painted through one reused list.
 */
#include "engine/render/internal/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/render/internal/Device.h"
#include "engine/render/internal/TextureWork.h"
#include "engine/scene/World.h"

namespace brenvale {
namespace {

/// A stable sort for a handful of things that, unlike the library's, does not allocate.
template <class T, class OrderOf>
void sortInto(std::vector<Ref<T>>& sorted, const std::vector<Ref<T>>& all, OrderOf orderOf) {
    sorted.clear();
    for (const Ref<T>& each : all) {
        // Inserting after equals keeps them in their original order. The cleared vector keeps its
        // capacity, so it allocates only when it has to grow.
        sorted.insert(std::ranges::upper_bound(sorted, orderOf(each), {}, orderOf), each);
    }
}

}  // namespace

RenderSystem& RenderSystem::current() {
    return world().system<RenderSystem>();
}

void RenderSystem::add(Renderer& renderer) {
    // The slot records the renderer's index, so that remove() needs no search.
    renderer.slot_ = renderers_.size();
    renderers_.emplace_back(renderer);
}

void RenderSystem::remove(Renderer& renderer) {
    // The last renderer moves into the gap and takes over its slot, so removal does not keep the
    // order of the list. Removing the last one just assigns it to itself before the pop.
    renderers_.back()->slot_ = renderer.slot_;
    renderers_[renderer.slot_] = renderers_.back();
    renderers_.pop_back();
}

bool RenderSystem::collect(const Camera& camera, const View& view, DrawList& list) {
    list.reset(view);
    // A camera with a target is queued as having no depth buffer, so its solids are sorted by
    // depth among the blended items.
    queue_.reset(view, groups, !camera.target());
    for (const Ref<Renderer>& renderer : renderers_) {
        if (!camera.layerMask().contains(renderer->node().layer())) continue;
        guarded(renderer.get(), [&] {
            if (view.sees(renderer->bounds())) queue_.add(*renderer);
        });
    }
    queue_.drawInto(list);
    return queue_.hasHardEdges();
}

void RenderSystem::collectOverlays(const View& view, DrawList& list) {
    list.reset(view);
    sortInto(sortedOverlays_, overlays,
             [](const Ref<ScreenOverlay>& overlay) { return overlay->overlayOrder(); });
    for (const Ref<ScreenOverlay>& overlay : sortedOverlays_) {
        // Cleared for each overlay, so that a clip set by one does not carry over to the next.
        list.setClip({});
        guarded(overlay.get(), [&] { overlay->drawOverlay(list); });
    }
    list.gatherRuns();
}

const std::vector<Ref<Camera>>& RenderSystem::camerasInOrder() {
    sortInto(sortedCameras_, cameras, [](const Ref<Camera>& camera) { return camera->order(); });
    return sortedCameras_;
}

void RenderSystem::beginFrame() {
    Device::takeDrawCalls();
}

void RenderSystem::endFrame() {
    reportVisibility();
    // This walks sortedCameras_ itself, so nothing run by paintTarget() may call camerasInOrder().
    for (const Ref<Camera>& camera : camerasInOrder()) {
        if (camera->target()) paintTarget(*camera);
    }
}

void RenderSystem::reportVisibility() {
    std::erase(watched_, Ref<Renderer>());
    // By index, because a listener may have more renderers watched.
    for (std::size_t i = 0; i < watched_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // This refers to the renderer, not to the list's element, so it survives a listener that
        // makes the list grow.
        Renderer& renderer = *watched_[i];
        const bool visible = renderer.isVisible();
        // The new state is stored before the listener runs, and only a change is reported.
        if (std::exchange(renderer.wasVisible_, visible) != visible)
            renderer.visibilityChanged_->invoke(visible);
    }
}

void RenderSystem::paintTarget(const Camera& camera) {
    const TextureWork work;
    collect(camera, camera.view(), targetList_);
    if (camera.clears()) camera.target()->clear(camera.background());
    camera.target()->paint(targetList_);
}

}  // namespace brenvale
