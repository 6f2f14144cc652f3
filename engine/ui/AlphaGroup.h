#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// Fades and gates the graphics of its node and all below it, while it is enabled. Groups multiply.
class AlphaGroup final : public Component {
public:
    explicit AlphaGroup(float alpha = 1) { setAlpha(alpha); }

    float alpha() const { return alpha_; }
    /// Clamped to 0..1. What is faded out still stops pointers.
    AlphaGroup& setAlpha(float alpha);
    /// Off: buttons, sliders and text fields below ignore the pointers that they get.
    bool isInteractable() const { return interactable_; }
    AlphaGroup& setInteractable(bool interactable);
    /// Off: pointers pass through everything below.
    bool blocksPointers() const { return blocksPointers_; }
    AlphaGroup& setBlocksPointers(bool blocks);

    /// Whether every group on the node and above it is interactable.
    static bool allowsInteraction(const Node& node);

    void onAttach() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointers_ = true;
};

}  // namespace brenvale
