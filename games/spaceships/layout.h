#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::spaceships {

/// The part of space that every screen shows whole, in world units about its middle. The pictures are drawn
/// to it. Ships wrap round at the edges of the screen, which lie beyond it on screens of other shapes.
inline constexpr Vec2 kField{22.5F, 40};
inline constexpr float kShipRadius = 1.3F;
inline constexpr float kStarRadius = 0.8F;
/// The solid heart of the black hole, which ships can rest against but not cross.
inline constexpr float kHoleCoreRadius = 0.9F;

/// The ships, which the black hole pulls.
inline constexpr Layer kShipLayer{Layers::kFirstGameLayer};
/// The star, which a ship takes by touching it.
inline constexpr const char* kStarTag = Tags::kPorta;
/// An asteroid, which knocks a ship away.
inline constexpr const char* kAsteroidTag = Tags::kPalla;

}  // namespace brenvale::spaceships
