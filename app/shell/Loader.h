#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// Marks the loading cover, and lets an event show or hide it.
class Loader : public Component {
public:
    void SetActive(bool valore) const { node().setActive(valore); }
};

}  // namespace brenvale
