#pragma once

#include "engine/physics2d/Body2D.h"

namespace brenvale::pool {

/// Swings the black ball's label round it, the faster the faster it rolls.
class PallaOtto : public Component {
public:
    /// Its body, and the number on it, which rolls with it.
    Ref<Body2D> myRigidbody;
    Ref<Node> scritta;

    void onFrame() override;
};

}  // namespace brenvale::pool
