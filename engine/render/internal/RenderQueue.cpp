/*
 * Sorts the renderers of one view and draws them into a list. reset() must come first, then add()
 * for each renderer, then drawInto(). Solids are drawn first and write depth; the blended list
 * follows, and also holds the feathers of solids, which therefore land on finished surfaces. Both
 * lists keep bare pointers, so the renderers must outlive drawInto().
 */
#include "engine/render/internal/RenderQueue.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

/// Depths are compared in steps, so that rounding never swaps two things that lie in one plane.
constexpr float kDepthStepsPerUnit = 1024;

std::uint64_t nodeSerialOf(const SortingGroup* group) {
    return group->node().serial();
}

}  // namespace

void RenderQueue::reset(const View& view, std::span<const Ref<SortingGroup>> groups, bool hasDepthBuffer) {
    view_ = view;
    hasDepthBuffer_ = hasDepthBuffer;
    hasHardEdges_ = false;
    solid_.clear();
    blended_.clear();
    groups_.clear();
    for (const Ref<SortingGroup>& group : groups) groups_.push_back(&*group);
    std::ranges::sort(groups_, {}, nodeSerialOf);
}

void RenderQueue::add(const Renderer& renderer) {
    const Renderer::Pass pass = renderer.pass();
    const bool isHard = pass != Renderer::Pass::Flat;
    const bool isSolid = pass == Renderer::Pass::Solid && hasDepthBuffer_;
    hasHardEdges_ = hasHardEdges_ || isHard;
    // The depth buffer sorts solids; this order only keeps their draw calls few.
    if (isSolid)
        solid_.push_back({{Rank{renderer.order(), renderer.page().id, renderer.serial()}}, &renderer});

    // With a depth buffer and no multisampling, a solid gets a second entry here that only
    // feathers. With multisampling it needs none and is left out.
    Item item{.renderer = &renderer, .draws = !isSolid, .feathers = isHard && !view_.multisampled};
    if (!item.draws && !item.feathers) return;
    const std::size_t level = groups_.empty() ? 0 : rankGroups(&renderer.node(), item);
    // The renderer ranks just inside its innermost group. Comparing level by level keeps a group's
    // members together against outsiders of a different rank.
    item.ranks[level] = rankOf(renderer, renderer.order());
    blended_.push_back(item);
}

RenderQueue::Rank RenderQueue::rankOf(const Component& component, int order) const {
    // Negated so that far things sort first: depth 3 gives -3072 and is painted before depth 2 at
    // -2048.
    return {order, roundToInt(-view_.depthOf(component.node().position()) * kDepthStepsPerUnit),
            component.serial()};
}

std::size_t RenderQueue::rankGroups(const Node* node, Item& item) const {
    if (node == nullptr) return 0;
    // The recursion reaches the root before any rank is written, which puts the outermost group at
    // level 0.
    const std::size_t level = rankGroups(node->parent().get(), item);
    const auto found = std::ranges::lower_bound(groups_, node->serial(), {}, nodeSerialOf);
    // The last level stays free for the renderer's own rank.
    if (found == groups_.end() || &(*found)->node() != node || level + 1 == kLevels) return level;
    item.ranks[level] = rankOf(**found, (*found)->order());
    return level + 1;
}

void RenderQueue::drawInto(DrawList& list) {
    draw(solid_, list);
    draw(blended_, list);
}

void RenderQueue::draw(std::vector<Item>& items, DrawList& list) const {
    std::ranges::sort(items, [](const Item& a, const Item& b) { return a.ranks < b.ranks; });
    for (const Item& item : items) {
        // The list is recognized by its address, so the members themselves must be passed in, not
        // copies.
        list.setWritesDepth(&items == &solid_);
        guarded(item.renderer, [&] {
            if (item.draws) item.renderer->draw(list, view_);
            if (item.feathers) item.renderer->feather(list);
        });
    }
}

}  // namespace brenvale
