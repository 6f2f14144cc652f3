#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// Works a spare button once behind the loading cover, so that the first real press has nothing to set up.
class InizializzaEventSystem : public Component {
public:
    Ref<Node> bottone;
    /// Seconds of real time.
    float delayInizializzazione = 0.1F;

    void onFirstFrame() override { startRoutine(Inizializza()); }

private:
    Routine Inizializza();
};

}  // namespace brenvale
