#pragma once

#include "engine/scene/Node.h"

namespace brenvale::ping_pong {

/// The ball's shadow, which slides to the right and shrinks as the ball rises.
class OmbraPallina : public Component {
public:
    Ref<Node> target;
    /// How far it slides for each unit of height.
    float modificatoreAltezza = 1;
    float coordinataYSuolo = 0;
    float riduzioneScala = 1;

    float altezzaPallinaDalSuolo = 0;
    Vec3 scalaIniziale;
    Vec3 offset;

    void onFirstFrame() override;
    void onLateFrame() override;
};

}  // namespace brenvale::ping_pong
