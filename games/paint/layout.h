#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::paint {

// The measures of the room, which the pictures are drawn to.
inline constexpr Vec2 kField{11.25F, 20};
/// What can be painted: the boards inside the masking tape.
inline constexpr Vec2 kFloor{9, 15};
/// The canvas's camera sees this layer alone, and the main camera all the others.
inline constexpr Layer kPaintLayer{Layers::kFirstGameLayer};

}  // namespace brenvale::paint
