#pragma once

#include "engine/scene/Node.h"

namespace brenvale::ping_pong {

/// The ball's shadow, which slides to the right and shrinks as the ball rises.
class OmbraPallina : public Component {
public:
    /// The ball that it falls under.
    Ref<Node> target;
    /// How far it slides, in world units, for each world unit of the ball's height; more casts it further.
    float modificatoreAltezza = 1;
    /// The floor's height, in world units.
    float coordinataYSuolo = 0;
    /// Its scale at the floor, a multiple of its own; it halves as the ball rises.
    float riduzioneScala = 1;

    /// The ball's height above the table, its own scale at the start, and its offset from the ball at the
    /// start.
    float altezzaPallinaDalSuolo = 0;
    Vec3 scalaIniziale;
    Vec3 offset;

    void onFirstFrame() override;
    void onLateFrame() override;
};

}  // namespace brenvale::ping_pong
