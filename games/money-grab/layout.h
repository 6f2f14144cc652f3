#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace brenvale::money_grab {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};
/// Where red's safe stands; blue's is its mirror across the middle, on the way from the table to the point
/// that the computer's claws pull at.
inline constexpr Vec2 kSafe{0, -6.2F};
/// The safe's mouth, which takes the money that enters it.
inline constexpr Vec2 kSafeMouth{4.4F, 1.6F};
/// The band across the table in which money shows up: x from -kSpawnHalfWidth to kSpawnHalfWidth.
inline constexpr float kSpawnHalfWidth = 2.8F;
/// A coin's radius, and a banknote's size.
inline constexpr float kCoinRadius = 0.75F;
inline constexpr Vec2 kNote{2.4F, 1.3F};
/// The point that every grab of the computer pulls at.
inline constexpr Vec3 kComputerPull{0, 10, 0};

/// What a coin and a banknote score.
inline constexpr int kCoinPoints = 1;
inline constexpr int kBanknotePoints = 3;

/// Money, which meets only the safes, and the safes.
inline constexpr Layer kMoneyLayer{Layers::kFirstGameLayer};
inline constexpr Layer kSafeLayer{Layers::kFirstGameLayer + 1};

}  // namespace brenvale::money_grab
