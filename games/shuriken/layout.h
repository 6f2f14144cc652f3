#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::shuriken {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{11.25F, 20};
/// The inner faces of the side walls.
inline constexpr float kHalfWidth = 5.6F;
/// The star's picture and its body, and its cutting middle, where the blades meet: a throw must take a
/// cane squarely, which keeps a pass to about two canes.
inline constexpr float kStarRadius = 1.8F;
inline constexpr float kBladeRadius = 0.45F;
/// The y of blue's row of canes; red's is its mirror.
inline constexpr float kCaneRow = 7.6F;
/// The largest x of a cane: the middle of a star that runs along a wall still cuts it.
inline constexpr float kCaneReach = 4.2F;
/// A cane's collider, in world units.
inline constexpr Vec2 kCaneSize{0.4F, 1.6F};
/// Where a side's end opens: a star whose edge passes it leaves the field.
inline constexpr float kExitLine = 9.6F;
/// Where the star comes back, on either half.
inline constexpr float kRespawnY = 3.8F;

/// The star's body, which meets the walls and the exits only.
inline constexpr Layer kStarLayer{Layers::kFirstGameLayer};
/// The star's cutting edge, which meets the canes only.
inline constexpr Layer kBladeLayer{Layers::kFirstGameLayer + 1};
inline constexpr Layer kCaneLayer{Layers::kFirstGameLayer + 2};
/// The walls and the exits.
inline constexpr Layer kFieldLayer{Layers::kFirstGameLayer + 4};
/// The area that takes a sideways flick lies over the star's own, so it needs a layer of its own.
inline constexpr Layer kFlickLayer{Layers::kFirstGameLayer + 3};

/// The walls, which clang.
inline constexpr const char* kWallTag = Tags::kMuro;

}  // namespace brenvale::shuriken
