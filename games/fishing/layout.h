#pragma once

#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::fishing {

// The lagoon's measures in world units. Each line is a distance from the middle, towards either side.
inline constexpr Vec2 kField{12.375F, 22};
inline constexpr float kNetLine = 5;
inline constexpr float kRestLine = 5.9F;
/// Beyond the rest line: the computer knows that its hook is home when it has passed that.
inline constexpr Vec2 kHookLimits{4.5F, 6};
inline constexpr float kTipLine = 7.1F;
inline constexpr float kPierLine = 7.3F;
inline constexpr float kLureRadius = 1.9F;

/// The tags by which a fish knows whose net it is in.
inline constexpr const char* kTagReteRossa = Tags::kRosso;
inline constexpr const char* kTagReteBlu = Tags::kBlu;

/// Depth orders, from the bottom of the water up.
namespace Depth {
inline constexpr int kRipples = -40;
inline constexpr int kFish = 0;
inline constexpr int kJellyfish = 5;
inline constexpr int kNet = 10;
inline constexpr int kPier = 15;
inline constexpr int kHook = 20;
inline constexpr int kCatch = 26;
inline constexpr int kAngler = 30;
}  // namespace Depth

}  // namespace brenvale::fishing
