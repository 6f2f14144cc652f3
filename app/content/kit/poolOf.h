#pragma once

#include <string>
#include <utility>
#include <vector>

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

/// The `Piece` of each copy that is out of the pool.
template <class Piece>
std::vector<Ref<Piece>> activeIn(const PoolSystem& pool) {
    std::vector<Ref<Piece>> pieces;
    for (const Ref<Node>& copy : pool.oggettiPool) {
        if (copy->isActive()) pieces.push_back(copy->get<Piece>());
    }
    return pieces;
}

}  // namespace brenvale
