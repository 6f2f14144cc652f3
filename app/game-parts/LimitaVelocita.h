#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

class Body2D;
class Body3D;

/// Caps the speed of a 2D or 3D body in every physics step.
class LimitaVelocita : public Component {
public:
    /// In world units a second; more lets the body go faster.
    float velocitaMassima = 0;
    /// As measured in the last step, before the cap.
    float velocitaAttuale = 0;
    /// An excluded axis is neither measured nor changed.
    bool escludiX = false;
    bool escludiY = false;
    bool escludiZ = false;
    /// The node's own by default.
    Ref<Body3D> myRigidbody;
    Ref<Body2D> myRigidbody2D;
    bool is2D = false;
    bool is3D = false;

    bool HasAssiEscluse() const { return escludiX || escludiY || escludiZ; }

    void onFirstFrame() override;
    void onPhysicsStep() override;
};

}  // namespace brenvale
