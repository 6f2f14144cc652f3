#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// A pocket: a trigger that hands the balls that roll into it to the controller.
class BucaBiliardo : public Component {
public:
    /// The rules, which it tells of a ball that drops.
    Ref<ControllerPool> controllerPool;
    /// Raised once a ball has dropped.
    Event<> eventoOnBuca;

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::pool
