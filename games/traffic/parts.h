#pragma once

#include "app/content/kit/stage.h"
#include "games/traffic/ControllerTraffico.h"
#include "games/traffic/MacchininaTraffico.h"
#include "games/traffic/layout.h"

namespace brenvale::traffic {

// The parts of the tree.

/// Along the road: the length after which everything on the moving deck repeats. The road jumps back by
/// this much, so sogliaResetStrada is half of it.
inline constexpr float kRoadRepeat = 64;

/// A picture that reads upright on the turned screen.
inline Ref<SpriteRenderer> upright(Node& parent, Sprite sprite, int order, Vec3 position = {}) {
    const Ref<SpriteRenderer> shown = picture(parent, sprite, order, position);
    shown->node().turned(kViewTurn);
    return shown;
}

/// The world offset of a shadow cast by something `height` above the ground, down and to the right on
/// the screen as everywhere else.
inline Vec3 shadowOffset(float height) {
    return Vec3(toWorld(Vec2{0.5F, -1}) * height, 0);
}

/// The bridge's deck that moves along x, with the sea and what floats on it; gives the moving part. Also the
/// rails and the bar ahead, which stay, and the broken edge with the sea past it, tagged kFallTag.
Ref<Node> road(Node& root);

/// The traffic, a vehicle to a lane, and the marker where vehicles come back onto the road.
void traffic(Node& root, ControllerTraffico& match);

/// The paint of a side's car.
Color colorOfPaint(Giocatore side);

/// A side's car, yet to be given its stick.
Ref<MacchininaTraffico> car(Node& root, Ref<ControllerTraffico> match, Giocatore side);

/// What floats on the sea beside the bridge, on the moving part.
void scenery(Node& deck);

}  // namespace brenvale::traffic
