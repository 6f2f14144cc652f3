/*
 * Holds the fade and gate settings of a group, and climbs from a node to the root to find whether
 * one forbids interaction. A disabled group is passed over.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/ui/UiRect.h"

namespace brenvale {

AlphaGroup& AlphaGroup::setAlpha(float alpha) {
    alpha_ = clamp01(alpha);
    return *this;
}

AlphaGroup& AlphaGroup::setInteractable(bool interactable) {
    interactable_ = interactable;
    return *this;
}

AlphaGroup& AlphaGroup::setBlocksPointers(bool blocks) {
    blocksPointers_ = blocks;
    return *this;
}

bool AlphaGroup::allowsInteraction(const Node& node) {
    const Ref<AlphaGroup> group = node.get<AlphaGroup>();
    if (group && group->isEnabled() && !group->interactable_) return false;
    return !node.parent() || allowsInteraction(*node.parent());
}

// Gives the node's rectangle, made here if there is none, a way back to the group.
void AlphaGroup::onAttach() {
    node().require<UiRect>()->group_ = this;
}

}  // namespace brenvale
