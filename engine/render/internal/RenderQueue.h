#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/View.h"

namespace brenvale {

/// Puts the renderers of one view in painting order.
class RenderQueue {
public:
    /// Without a depth buffer, solid renderers are sorted like the rest.
    void reset(const View& view, std::span<const Ref<SortingGroup>> groups, bool hasDepthBuffer);
    void add(const Renderer& renderer);
    void drawInto(DrawList& list);
    bool hasHardEdges() const { return hasHardEdges_; }

private:
    /// A renderer and three levels of groups round it; of deeper nests the innermost levels are ignored.
    static constexpr std::size_t kLevels = 4;

    /// A place among equals: a renderer's, or a group's.
    struct Rank {
        int order = 0;
        int nearness = 0;
        std::uint64_t serial = 0;

        auto operator<=>(const Rank&) const = default;
    };

    struct Item {
        /// From the outermost group inward.
        std::array<Rank, kLevels> ranks{};
        const Renderer* renderer = nullptr;
        bool draws = true;
        bool feathers = false;
    };

    Rank rankOf(const Component& component, int order) const;
    /// Fills in the groups on and above a node, and returns how many there are.
    std::size_t rankGroups(const Node* node, Item& item) const;
    void draw(std::vector<Item>& items, DrawList& list) const;

    View view_;
    bool hasDepthBuffer_ = true;
    bool hasHardEdges_ = false;
    /// Sorted by their node's serial.
    std::vector<const SortingGroup*> groups_;
    std::vector<Item> solid_;
    std::vector<Item> blended_;
};

}  // namespace brenvale
