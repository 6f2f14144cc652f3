#pragma once

#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::robot_arena {

// The arena's measures in world units, about its middle. art/arena.svg is drawn to them. Places are those of
// the upper right quarter; the others mirror them.
inline constexpr Vec2 kField{12.375F, 22};
inline constexpr Vec2 kHalfArena{5.1F, 6.5F};
inline constexpr Vec2 kBladeSpot{2.75F, 3.65F};
inline constexpr float kBladeRadius = 1.6F;
inline constexpr Vec2 kPost{4.7F, 6.1F};
inline constexpr float kPostRadius = 1;
/// Where that post's turret aims. The four lines of fire sweep the gaps between the blades and spare the
/// centre, so that only slivers of the floor are always safe.
inline constexpr Vec2 kAim{-0.8F, -kHalfArena.y};
inline constexpr float kBeamWidth = 0.4F;
/// The side walls bulge in, round the scores and the exit button.
inline constexpr Vec2 kBulge{6, 0};
inline constexpr float kBulgeRadius = 2.1F;
inline constexpr float kRobotRadius = 0.7F;

/// What hurts a robot that it touches: the blades and the laser beams.
inline constexpr const char* kHazardTag = Tags::kMuro;
/// A cannon's ball, which hurts the robot it strikes.
inline constexpr const char* kShotTag = Tags::kProiettile;
/// A robot, which the other rams.
inline constexpr const char* kRobotTag = Tags::kPlayer;

}  // namespace brenvale::robot_arena
