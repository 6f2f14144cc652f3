#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"

namespace brenvale::bombards {

// The measures in world units, about the middle of the view. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};
/// Half the width of the grass that the soldiers cross, and the y of its top edge (blue's side); the bottom
/// edge (red's side) is opposite.
inline constexpr float kFieldHalfWidth = 3.2F;
inline constexpr float kFieldEdge = 4.2F;
/// Where red's barrel turns, in the middle of its castle; blue's is opposite.
inline constexpr Vec2 kBarrelPivot{0, -6.9F};
/// From the pivot to the muzzle, in world units.
inline constexpr float kBarrelLength = 1.25F;
/// The front wall of red's castle, which the soldiers strike; blue's is opposite.
inline constexpr float kWallY = -4.55F;
inline constexpr float kSoldierRadius = 0.4F;
inline constexpr float kBallRadius = 0.28F;

/// The soldiers' bodies, which a landing ball looks for, and the ball in flight, which meets nothing.
inline constexpr Layer kSoldierLayer{Layers::kFirstGameLayer};
inline constexpr Layer kBallLayer{Layers::kFirstGameLayer + 1};
inline constexpr const char* kSoldierLayerName = "Soldati";

/// The soldier's animator: exactly one of them is true.
namespace Pose {
inline constexpr const char* kCammina = "IsCamminando";
inline constexpr const char* kAttacca = "IsAttaccando";
inline constexpr const char* kEsplode = "IsEsplodendo";
}  // namespace Pose

}  // namespace brenvale::bombards
