#pragma once

#include "engine/physics2d/internal/Space2D.h"

namespace brenvale::physics {

/// A paddle and a wall are both immovable, so Box2D would force a puck caught between them into the wall and
/// at last through it. This makes the wall win. Call it after a substep, while `rigid.pose` is still the old
/// one.
void keepInsideWalls(const Rigid2D& rigid);

}  // namespace brenvale::physics
