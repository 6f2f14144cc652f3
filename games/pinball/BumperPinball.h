#pragma once

#include "engine/content/AudioClip.h"
#include "engine/physics2d/Body2D.h"

namespace brenvale::pinball {

/// A trigger that flings the ball through its own centre.
class BumperPinball : public Component {
public:
    /// The picture that swells at a hit.
    Ref<Node> meshBumper;
    /// The ball's new speed, in world units a second, for each world unit of its distance from the centre;
    /// more flings it harder.
    float potenzaBumper = 0;
    Ref<Body2D> pallina;
    /// Seconds for which it stays after AttivaBumper; more keeps it in play longer.
    float sogliaTimerVita = 10;
    AudioClip suonoBumper;

    void AttivaBumper();

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::pinball
