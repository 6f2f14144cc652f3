#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Makes a tiled or sliced sprite as wide as the distance between two nodes. It neither moves nor turns it.
class SpriteStretcher : public Component {
public:
    bool onStart = true;
    bool onUpdate = false;
    /// The width is the distance times this, less `offset`.
    float modificatoreScala = 1;
    float offset = 0;
    Ref<Node> vincoloA;
    Ref<Node> vincoloB;
    /// At first the node's own.
    Ref<SpriteRenderer> spriteRenderer;

    void Allunga() const;

    void onAttach() override;
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace brenvale
