#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::football {

// The pitch's measures in world units, about the centre spot, which the pictures are drawn to.
inline constexpr Vec2 kField{22.5F, 40};
/// To the inside of the boards: the touchlines and the goal lines.
inline constexpr Vec2 kHalfPitch{9.6F, 17.4F};
/// From the centre of the goal mouth to the inside of a post.
inline constexpr float kHalfGoal = 4.1F;
/// How far the net reaches behind the goal line.
inline constexpr float kGoalDepth = 2.2F;
inline constexpr float kCornerRadius = 2.2F;
inline constexpr float kBallRadius = 0.62F;
inline constexpr float kPlayerRadius = 1;
/// The pictures of a player are drawn for a radius of 0.8.
inline constexpr float kPlayerScale = kPlayerRadius / 0.8F;
/// A kick's reach, from a player's middle.
inline constexpr float kKickRadius = 1.4F;
/// Where a shoulder meets another.
inline constexpr float kShoulderRadius = 1.2F;

/// The ball scores in a net tagged so, and bounces off boards and posts tagged so.
inline constexpr const char* kGoalTag = Tags::kPorta;
inline constexpr const char* kWallTag = Tags::kMuro;
/// Kick and shoulder areas both carry it: the ball answers a kick, a player a shoulder.
inline constexpr const char* kFootTag = Tags::kTestaSerpente;
inline constexpr const char* kPlayerTag = Tags::kPlayer;
inline constexpr const char* kBallTag = Tags::kPalla;

/// Bodies; kick areas, which meet only the ball; shoulders, which meet only shoulders; the ball, which
/// ignores shoulders.
inline constexpr Layer kPlayerLayer{Layers::kFirstGameLayer};
inline constexpr Layer kKickLayer{Layers::kFirstGameLayer + 1};
inline constexpr Layer kShoulderLayer{Layers::kFirstGameLayer + 2};
inline constexpr Layer kBallLayer{Layers::kFirstGameLayer + 3};

}  // namespace brenvale::football
