#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::spinning_tops {

class Beyblade;

/// Two tops in a round arena, both drawn towards its middle. A top that leaves the arena falls and gives the
/// other side a point; it comes back in the middle soon after. The first side to the winning score wins.
/// The arena is a trigger on this controller's node, and the tops carry the tags of their sides.
class ControllerBeyBlade : public ControllerLivello {
public:
    // Set by the tree.
    /// Blue's top, at the north end, and red's, at the south end.
    Ref<Beyblade> giocatoreNORD;
    Ref<Beyblade> giocatoreSUD;
    /// One is drawn for each clash.
    std::vector<AudioClip> suoniClang;

    /// Also tells blue's top whether the computer steers it.
    void Avvio() override;

    /// A top has left the arena.
    void onTriggerEnd3D(const Contact3D& contact) override;
};

}  // namespace brenvale::spinning_tops
