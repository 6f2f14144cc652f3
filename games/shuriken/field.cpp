/*
 * Builds the solid side walls that the star bounces off and the trigger at each end that makes it
 * come back.
 */
#include "engine/physics2d/BoxCollider2D.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {
namespace {

/// World units: a wall's thickness and length, and an exit's depth.
constexpr float kWallThickness = 2;
constexpr float kWallLength = 40;
constexpr float kExitDepth = 4;

}  // namespace

void field(Node& root) {
    Node& field = root.child("Field");
    for (const float side : {-1.0F, 1.0F}) {
        // Half the thickness is added to put the inner face on the field's edge: 5.6 + 1 centres
        // the wall at 6.6.
        Node& wall =
            field.child("Wall").at({side * (kHalfWidth + kWallThickness / 2), 0, 0}).tagged(kWallTag);
        wall.onLayer(kFieldLayer);
        wall.add<BoxCollider2D>(Vec2{kWallThickness, kWallLength})
            ->setMaterial({.friction = 0, .bounce = 0.9F});
        Node& exit = field.child("Exit").at({0, side * (kExitLine + kExitDepth / 2), 0}).onLayer(kFieldLayer);
        // The star, of radius 1.8, touches this at y 7.8, just past the canes at 7.6.
        exit.add<BoxCollider2D>(Vec2{kWallLength, kExitDepth})->setTrigger();
    }
}

}  // namespace brenvale::shuriken
