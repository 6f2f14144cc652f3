#pragma once

#include "app/content/Layers.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"

namespace brenvale::basketball {

class Canestro;
class ControllerBasket;

/// What the camera keeps whole, on the floor.
inline constexpr Vec2 kField{24.3F, 43.2F};
/// From the centre to the walls, along x and z. The backboards are part of the end walls.
inline constexpr Vec2 kHalfCourt{8.6F, 15.8F};
inline constexpr float kBallRadius = 1.4F;
/// A held ball floats at this height.
inline constexpr float kCarryHeight = 2.5F;
/// The middle of red's rim.
inline constexpr Vec3 kRimCentre{0, 5, -13.2F};
inline constexpr float kRimRadius = 2.3F;

inline constexpr Layer kCarryLayer{Layers::kFirstGameLayer};
/// Turns a picture to face the camera, with its top to the north.
inline constexpr Vec3 kLyingFlat{90, 0, 0};

/// A place given for red, or the same place as blue sees it.
constexpr Vec3 atEnd(Giocatore side, Vec3 redsPlace) {
    return bySide(side, redsPlace, Vec3{-redsPlace.x, redsPlace.y, -redsPlace.z});
}

// The parts of the tree. The ball comes first, since the others refer to it.

void ball(Node& root, ControllerBasket& match);
Canestro& basket(Node& root, ControllerBasket& match, Giocatore side);
/// All that is only there to be looked at.
void park(Node& root, ControllerBasket& match);

}  // namespace brenvale::basketball
