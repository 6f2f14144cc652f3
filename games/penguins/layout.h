#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::penguins {

// The measures of the ice, which the pictures are drawn to.
inline constexpr Vec2 kField{22.5F, 40};
/// To the inside of the snow bank.
inline constexpr Vec2 kHalfRink{8.8F, 15.6F};
inline constexpr float kCornerRadius = 4.5F;
/// A penguin falls when its middle is over the water.
inline constexpr float kHoleRadius = 2.7F;
inline constexpr float kPenguinRadius = 1.65F;
inline constexpr Layer kHoleLayer{Layers::kFirstGameLayer};

}  // namespace brenvale::penguins
