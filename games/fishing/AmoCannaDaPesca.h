#pragma once

#include "games/fishing/CannaDaPesca.h"

namespace brenvale::fishing {

/// Feels the jellyfish for its rod, and spares it a second shock for a while.
class AmoCannaDaPesca : public Component {
public:
    /// The rod that casts it.
    Ref<CannaDaPesca> canna;
    /// Seconds since the jellyfish stung it, and whether it is still immune to another sting.
    float timerImmunita = 0;
    bool immune = false;

    void Scossa();

    void onFrame() override;
    void onTriggerStay2D(const Contact2D& contact) override;
};

}  // namespace brenvale::fishing
