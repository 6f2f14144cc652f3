#pragma once

#include "engine/render/SpriteRenderer.h"
#include "games/pinball/BraccioPinball.h"

namespace brenvale::pinball {

/// Shows its node's picture pushed in while a flipper is up.
class FlipperButton : public Component {
public:
    FlipperButton(Ref<BraccioPinball> flipper, Sprite up, Sprite down)
        : flipper_(flipper), up_(up), down_(down) {}

    void onLateFrame() override { node().get<SpriteRenderer>()->setSprite(flipper_->alzato ? down_ : up_); }

private:
    Ref<BraccioPinball> flipper_;
    Sprite up_;
    Sprite down_;
};

}  // namespace brenvale::pinball
