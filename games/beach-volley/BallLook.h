#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::beach_volley {

/// Makes the ball look nearer as it rises, and its shadow smaller and fainter.
class BallLook : public Component {
public:
    /// The ball that it follows, its picture, and its shadow on the sand.
    Ref<Node> ball;
    Ref<Node> picture;
    Ref<SpriteRenderer> shadow;
    /// The picture's scale on the sand.
    float restScale = 1;
    /// How much bigger the ball looks for each world unit of height.
    float growthPerUnit = 0.09F;
    /// How much smaller its shadow gets for each world unit of height, down to `smallestShadow`.
    float shadowShrinkPerUnit = 0.1F;
    float smallestShadow = 0.45F;

    void onLateFrame() override;
};

}  // namespace brenvale::beach_volley
