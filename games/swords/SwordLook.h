#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::swords {

class Spada;

/// Shows a sword's motion: its shadow falls down and to the right of the body, further while the sword is
/// up in the hand or in the air, and its tip leaves a streak while it flies.
class SwordLook : public Component {
public:
    /// The sword watched, its shadow and the streak at its tip.
    Ref<Spada> spada;
    Ref<SpriteRenderer> ombra;
    Ref<TrailRenderer> trail;

    void onLateFrame() override;

private:
    float lift_ = 0;
};

}  // namespace brenvale::swords
