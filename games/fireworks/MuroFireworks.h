#pragma once

#include "engine/scene/Node.h"

namespace brenvale::fireworks {

class GirandolaRazzi;

/// A side's wall: a rocket that enters it explodes and costs that side a life.
class MuroFireworks : public Component {
public:
    /// The wheel whose side loses the life.
    Ref<GirandolaRazzi> girandolaDiAppartenenza;

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::fireworks
