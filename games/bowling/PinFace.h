#pragma once

#include "engine/content/Sprite.h"
#include "engine/scene/Component.h"

namespace brenvale {
class Body3D;
}

namespace brenvale::bowling {

/// The face of a pin, on a sprite under it: it blinks, dreads the ball, reels when hit and gloats when
/// missed.
class PinFace : public Component {
public:
    struct Looks {
        /// The pin's faces: at rest, blinking, with the ball coming, knocked over, and after the ball has
        /// passed it by.
        Sprite calm;
        Sprite blink;
        Sprite scared;
        Sprite dizzy;
        Sprite cheeky;
    };

    /// The ball that it watches, and its faces.
    Ref<Body3D> ball;
    Looks looks;
    /// Seconds from one blink to the next; more blinks less often.
    float blinkEvery = 3;

    void onFrame() override;

private:
    Sprite look() const;

    float clock_ = 0;
};

}  // namespace brenvale::bowling
