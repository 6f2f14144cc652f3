#pragma once

#include <string>
#include <utility>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"

namespace brenvale {

/// A child that holds a pool of `copies` of `item`, each called `name`.
inline Ref<PoolSystem> poolOf(Node& parent, const std::string& name, Tree item, int copies) {
    Node& holder = parent.child(name + " pool");
    holder.child(name, std::move(item));
    const Ref<PoolSystem> made = holder.add<PoolSystem>();
    made->numeroOggetti = copies;
    return made;
}

}  // namespace brenvale
