#pragma once

#include "engine/content/Sprite.h"
#include "engine/scene/Node.h"

namespace brenvale {
class SpriteRenderer;
}  // namespace brenvale

namespace brenvale::sushi {

/// One piece of sushi. Some pieces turn out to be rice balls, which are worth more.
class Sashimi : public Component {
public:
    // Set by the tree.
    /// The chance, from 0 to 1, that a new piece is a rice ball. More makes bigger swings in the score.
    float percentualeOnigiri = 0.2F;
    Ref<SpriteRenderer> spriteRenderer;
    Sprite spriteOnigiri;

    /// This piece is a rice ball.
    bool isOnigiri = false;

    void onEnable() override;
};

}  // namespace brenvale::sushi
