#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::beach_volley {

// The measures of the beach in world units, which the pictures are drawn to. Red's half has y < 0, and a
// height is a negative z.
inline constexpr Vec2 kField{22.5F, 40};
/// Half the court inside its lines.
inline constexpr Vec2 kHalfCourt{8, 15.5F};
/// The reach of a crab's claws about its middle, and the ball's own size.
inline constexpr float kClawReach = 1.35F;
inline constexpr float kBallRadius = 0.45F;
/// A crab's middle keeps this far from the net, so that its claws and the ball they touch never cross it.
inline constexpr float kNetGap = kClawReach + kBallRadius + 0.3F;
/// Red's crab stands here at each serve; blue's mirrors it.
inline constexpr Vec2 kCrabStart{0, -12};
/// Where red serves from, clear of its crab's reach at the start. Blue's spot, mirrored, lies on its crab's
/// straight walk from its start to the middle of the net, which is how the computer comes to serve.
inline constexpr Vec2 kServeSpot{0, -6};
/// The landing area of each court, and its middle, where every flight aims before it is steered.
inline constexpr Vec2 kHalfLandingArea{7, 6};
inline constexpr Vec2 kLandingCentre{0, -9};
/// How high the flight's handles rise above its two ends.
inline constexpr float kArcHeight = 6;

/// The claws, which are all that the ball meets.
inline constexpr Layer kClawLayer{Layers::kFirstGameLayer};
inline constexpr Layer kBallLayer{Layers::kFirstGameLayer + 1};

}  // namespace brenvale::beach_volley
