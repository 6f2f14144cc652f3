#pragma once

#include "games/fishing/Pesce.h"

namespace brenvale::fishing {

/// Shows what its node's fish is up to: a heart in the colour of the hook it follows, and a leap when caught.
class FishLook : public Component {
public:
    /// Holds the pictures of the fish, in a SortingGroup.
    Ref<Node> figure;
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> tail;
    Ref<SpriteRenderer> heart;
    Ref<ParticleEmitter> splash;

    void onCreate() override { fish_ = node().get<Pesce>(); }
    void onEnable() override;
    void onLateFrame() override;

private:
    void showHeart();
    void leap();

    Ref<Pesce> fish_;
    float heartSize_ = 0;
    float secondsCaught_ = 0;
};

}  // namespace brenvale::fishing
