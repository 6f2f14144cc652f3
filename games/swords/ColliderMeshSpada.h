#pragma once

#include "engine/scene/Component.h"

namespace brenvale::swords {

class Spada;

/// The blade's contact area: another blade breaks both swords, and a target scores for the sword's side.
class ColliderMeshSpada : public Component {
public:
    // Set by the tree.
    /// The sword that the blade belongs to.
    Ref<Spada> spada;

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::swords
