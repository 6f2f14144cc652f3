#pragma once

#include <array>

#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::traffic {

// The road runs along the world's x and its lanes lie side by side along y. The camera is turned a quarter
// about z so that the road stands up a portrait screen: the world's +x, the way the road and the traffic
// move, is the screen's down, and the world's +y the screen's right. Measures are world units.

/// Degrees about z by which the camera is turned.
inline constexpr float kViewTurn = 90;

/// A direction on the screen in the world's axes, and back.
constexpr Vec2 toWorld(Vec2 onScreen) {
    return {-onScreen.y, onScreen.x};
}
constexpr Vec2 toScreen(Vec2 inWorld) {
    return {inWorld.y, -inWorld.x};
}

/// The field as the screen shows it: across, then up. The camera keeps it whole.
inline constexpr Vec2 kScreenField{18, 32};
/// Half the field in the world's axes: along the road, then across it.
inline constexpr Vec2 kHalfField{kScreenField.y / 2, kScreenField.x / 2};

/// The asphalt between the rails: a striped median down the middle, where no traffic drives, and two lanes
/// either side of it, counted from the screen's left. The two on the left carry oncoming traffic; the two on
/// the right go the cars' way, slower.
inline constexpr float kHalfMedian = 2;
inline constexpr float kLaneWidth = 2.8F;
inline constexpr float kHalfRoad = kHalfMedian + 2 * kLaneWidth;
inline constexpr std::array kLanes{-kHalfMedian - 1.5F * kLaneWidth, -kHalfMedian - 0.5F * kLaneWidth,
                                   kHalfMedian + 0.5F * kLaneWidth, kHalfMedian + 1.5F * kLaneWidth};

/// Where the deck has broken off behind the cars: past this x there is only sea.
inline constexpr float kBrokenEdge = 12.4F;
/// The invisible bar ahead of the cars, which keeps them on the screen.
inline constexpr float kHeadroom = -14.6F;

/// The players' cars, and the traffic's sizes: along the road, then across it.
inline constexpr Vec2 kCarSize{2.9F, 1.64F};
inline constexpr Vec2 kSaloonSize{3.5F, 1.84F};
inline constexpr Vec2 kBusSize{7.4F, 2.3F};
inline constexpr Vec2 kLorrySize{6.2F, 2.2F};

/// A traffic vehicle: hitting one costs a car a life.
inline constexpr const char* kTrafficTag = Tags::kProiettile;
/// A player's car: touching the other bumps both apart.
inline constexpr const char* kCarTag = Tags::kPalla;
/// The sea past the broken edge.
inline constexpr const char* kFallTag = Tags::kPorta;

}  // namespace brenvale::traffic
