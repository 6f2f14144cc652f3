#include "app/content/kit/sides.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/pirates/layout.h"
#include "games/pirates/parts.h"

namespace brenvale::pirates {
namespace {

/// World units of wall beyond its inner face: thick enough that no ball gets through at any speed.
constexpr float kWallThickness = 3;
/// Twice the farthest view of the intro, so that a ball is held however far the camera goes.
constexpr float kWallLength = 90;
/// How far each goal zone runs past the end of the view.
constexpr float kGoalDepth = 30;
constexpr float kGateDepth = 0.1F;

/// A trigger across the channel, from wall to wall, that only balls set off.
void zone(Node& root, const char* name, const char* tag, float nearY, float farY) {
    root.child(name)
        .tagged(tag)
        .onLayer(kWallLayer)
        .at({0, (nearY + farY) / 2})
        .add<BoxCollider2D>(Vec2{2 * kWallX, std::abs(farY - nearY)})
        ->setTrigger()
        .ignoreLayers(~LayerMask(kBallLayer, kBallPastGateLayer));
}

}  // namespace

void channel(Node& root) {
    for (const float side : {-1.F, 1.F}) {
        root.child("Wall")
            .tagged(kWallTag)
            .onLayer(kWallLayer)
            .at({side * (kWallX + kWallThickness / 2), 0})
            .add<BoxCollider2D>(Vec2{kWallThickness, kWallLength})
            ->setMaterial({.friction = 0, .bounce = 1});
    }
    for (const Giocatore side : kSides) {
        const float ahead = bySide(side, 1.F, -1.F);
        zone(root, bySide(side, "Red goal", "Blue goal"), bySide(side, kRedGoalTag, kBlueGoalTag),
             kGoalLineY * ahead, (kGoalLineY - kGoalDepth) * ahead);
        zone(root, "Gate", kGateTag, (kGateY + kGateDepth / 2) * ahead, (kGateY - kGateDepth / 2) * ahead);
    }
}

}  // namespace brenvale::pirates
