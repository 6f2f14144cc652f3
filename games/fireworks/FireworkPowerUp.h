#pragma once

#include "engine/content/AudioClip.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/Node.h"

namespace brenvale::fireworks {

/// The power-up that now and then shows in the field: a rocket that flies through it sends its side's dragon
/// across.
class FireworkPowerUp : public Component {
public:
    // Set by the tree.
    /// Off until the power-up has grown.
    Ref<CircleCollider2D> myCollider;
    /// Heard as it shows, and as a rocket takes it.
    AudioClip suonoComparsa;
    AudioClip suonoPreso;

    // The state of the power-up.
    /// Shown and catchable; taken and shrinking.
    bool isAttivo = false;
    bool isAnimando = false;

    void Attiva();
    void AttivaInterattivita();
    void Preso();
    void Disattiva();

private:
    Routine Presa();
};

}  // namespace brenvale::fireworks
