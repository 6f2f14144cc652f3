#pragma once

#include "games/traffic/MacchininaTraffico.h"

namespace brenvale::traffic {

/// The face of a player's car: it blinks now and then, and winces while a knock still smarts and when it is
/// wrecked.
class CarLook : public Component {
public:
    /// The car that it watches.
    Ref<MacchininaTraffico> car;
    /// Shut eyes and a wince, drawn over the face.
    Ref<Node> blink;
    Ref<Node> ouch;
    /// Seconds between blinks, and how far this car's clock runs ahead of the match's, so that the two cars
    /// blink apart.
    float blinkPeriod = 3;
    float blinkOffset = 0;

    void onFrame() override;
};

}  // namespace brenvale::traffic
