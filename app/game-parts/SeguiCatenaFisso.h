#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace brenvale {

/// Puts its node where its target was a fixed number of physics steps ago: one link of a tail.
class SeguiCatenaFisso : public Component {
public:
    Ref<Node> target;
    /// The length of the history; it must exceed the lag.
    int posizioniPerFrame = 60;
    /// The lag, in physics steps.
    int frameDiDistacco = 30;
    /// Newest first.
    std::deque<Vec3> listaPosizioniPassate;
    bool attivo = true;

    /// The node then stays where it is until the history is long enough again.
    void SvuotaLista() { listaPosizioniPassate.clear(); }

    void onPhysicsStep() override;
};

}  // namespace brenvale
