#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::fireworks {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};
/// Red's wheel; blue's is opposite, turned about.
inline constexpr Vec2 kWheelPlace{0, -5.4F};
inline constexpr float kWheelRadius = 1.25F;
/// From the wheel's hub to the rocket's slot on its rim.
inline constexpr float kSlotDistance = 1.05F;
/// Red's wall, a strip along the foot of the field that blue's rockets aim at: its middle and its height.
inline constexpr Vec2 kWallPlace{0, -7.45F};
inline constexpr float kWallHeight = 1.1F;
/// Red's dragon glides along this line, in front of its wall.
inline constexpr float kDragonLane = -2.1F;
/// Where a dragon enters, just off the field's left side, and the x where its head leaves, once its tail is
/// out.
inline constexpr float kDragonStartX = -6;
inline constexpr float kDragonEndX = 11;
inline constexpr float kPowerUpRadius = 0.6F;
inline constexpr float kHeadRadius = 0.75F;

/// A dragon's head, which blows up any rocket.
inline constexpr const char* kHeadTag = Tags::kTestaSerpente;
/// The power-up.
inline constexpr const char* kPowerUpTag = Tags::kPalla;
/// Areas that rockets fly through untouched: the wheels.
inline constexpr const char* kPassTag = Tags::kPorta;

/// The layers that a rocket meets. Rockets are on Layers::kRosso or Layers::kBlu by side, and meet nothing of
/// each other.
inline constexpr Layer kWallLayer{Layers::kFirstGameLayer};
inline constexpr Layer kDragonLayer{Layers::kFirstGameLayer + 1};
inline constexpr Layer kPowerUpLayer{Layers::kFirstGameLayer + 2};
inline constexpr Layer kPassLayer{Layers::kFirstGameLayer + 3};

}  // namespace brenvale::fireworks
