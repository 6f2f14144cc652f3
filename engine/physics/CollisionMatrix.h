#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/System.h"

namespace brenvale {

/// Which layers meet which, for collisions and triggers, in 2D and 3D. At first all do.
///
/// It lasts as long as the world: `world().system<CollisionMatrix>()`. A rule that belongs to one game is
/// better given to that game's colliders with `ignoreLayers`.
class CollisionMatrix : public System {
public:
    void setCollides(Layer a, Layer b, bool collides);
    bool collides(Layer a, Layer b) const { return !ignoredBy(a).contains(b); }
    LayerMask ignoredBy(Layer layer) const;

private:
    std::array<LayerMask, Layer::kCount> ignored_{};
};

}  // namespace brenvale
