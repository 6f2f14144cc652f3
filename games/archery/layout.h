#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::archery {

// The range's measures in world units, about its middle, given for red (blue's are turned half round).

inline constexpr Vec2 kField{12.375F, 22};
/// Where the bow turns.
inline constexpr Vec2 kBowPlace{0, -8.3F};
/// Along the bow's own axes: the string's ends and its middle at rest, and how far the grip stands ahead.
inline constexpr float kHalfBow = 1.25F;
inline constexpr float kStringRest = 0.05F;
inline constexpr float kGrip = 0.72F;
/// From the nock to the tip.
inline constexpr float kArrowLength = 1.45F;
/// The quiver, beside the player's right hand, in the bow's frame.
inline constexpr Vec2 kQuiverPlace{3.7F, -1.35F};
/// The band in which targets stand, clear of the scores on the left and the exit button on the right.
inline constexpr Vec2 kTargetBand{4.6F, 4.8F};
inline constexpr float kTargetRadius = 1.05F;

/// The layers that the computer's ray reports: the targets, and the backstops beyond them.
inline constexpr Layer kTargetLayer{Layers::kFirstGameLayer};
inline constexpr Layer kBackstopLayer{Layers::kFirstGameLayer + 1};
/// Arrows meet targets alone.
inline constexpr Layer kArrowLayer{Layers::kFirstGameLayer + 2};

}  // namespace brenvale::archery
