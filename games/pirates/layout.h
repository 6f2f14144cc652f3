#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::pirates {

// The measures in world units, about the middle of the view; red's end is below, blue's mirrors it. The
// pictures are drawn to them.
/// What every screen shows whole. Its height is twice the camera's size in play.
inline constexpr Vec2 kField{9, 20.54F};
/// The inner face of the right-hand wall; the left one mirrors it.
inline constexpr float kWallX = 4;
/// Red's shield: the middle of its board, and half its width and depth.
inline constexpr float kShieldY = -6.5F;
inline constexpr float kShieldHalfWidth = 1;
inline constexpr float kShieldHalfDepth = 0.2F;
/// The farthest the middle of a shield goes either way. A ball cannot slip between a shield at its limit
/// and the wall.
inline constexpr float kShieldReach = kWallX - kShieldHalfWidth - 0.1F;
/// Where red's goal zone begins, just in front of its ship; it runs off the bottom of the view.
inline constexpr float kGoalLineY = -7.45F;
/// The gate behind red's shield, past which a ball no longer meets that shield.
inline constexpr float kGateY = -7.25F;
/// Red's ship: the middle of its deck.
inline constexpr Vec2 kShip{0, -9.5F};
inline constexpr float kBallRadius = 0.22F;
/// The round island with the cannons in the middle of the channel.
inline constexpr float kIslandRadius = 1.35F;

/// What stops the balls at the sides, the goal zones and the gates.
inline constexpr const char* kWallTag = Tags::kMuro;
inline constexpr const char* kBlueGoalTag = Tags::kGiocatoreNord;
inline constexpr const char* kRedGoalTag = Tags::kGiocatoreSud;
inline constexpr const char* kGateTag = Tags::kPorta;

/// A ball on the first layer meets the walls and the shields; past a gate it moves to the second, which
/// meets only the walls, so that a shield cannot scoop up a ball that is already behind it.
inline constexpr Layer kBallLayer = Layers::kCollideSoloConUno;
inline constexpr Layer kBallPastGateLayer = Layers::kCollideSoloConDue;
inline constexpr const char* kBallLayerName = "CollideSoloConUno";
inline constexpr const char* kBallPastGateLayerName = "CollideSoloConDue";
/// The shields, the walls and the zones.
inline constexpr Layer kShieldLayer{Layers::kFirstGameLayer};
inline constexpr Layer kWallLayer{Layers::kFirstGameLayer + 1};

}  // namespace brenvale::pirates
