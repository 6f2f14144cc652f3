#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::minigolf {

/// A bumper's face: it blinks now and then, and squints and squashes when the ball bounces off it.
class BumperLook : public Component {
public:
    /// The child that squashes, so that the collider keeps its size.
    Ref<Node> body;
    Ref<SpriteRenderer> eyesOpen;
    Ref<SpriteRenderer> eyesShut;
    /// Seconds between blinks; neighbours are given different ones.
    float blinkPeriod = 3;

    void onFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    float clock_ = 0;
    float squint_ = 0;
};

}  // namespace brenvale::minigolf
