#include "app/content/kit/stage.h"
#include "games/shuriken/Content.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {

namespace {

/// World units of the stone rail beyond each side wall, enough to reach the edge of the widest screen.
constexpr float kRailWidth = 3;
/// The corners behind each row of canes, clear of every cane and of the star's way out, where the garden's
/// lantern and its watching ninja stand; the outer pair only shows on the tallest screens.
constexpr float kCornerX = 4.9F;
constexpr float kCornerY = 8.8F;
constexpr float kOuterY = 11.9F;
constexpr float kHalfTurn = 180;

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    picture(root, art::midline, Order::kGround);
    const float height = widestView(kField).y + 4;
    for (const float side : {-1.0F, 1.0F})
        picture(root, art::wall, Order::kGround + 2, {side * (kHalfWidth + kRailWidth / 2), 0})
            ->setTiled({kRailWidth, height});
    // Each end is turned to face the player who sits there.
    for (const float side : {-1.0F, 1.0F}) {
        const float turn = side > 0 ? kHalfTurn : 0;
        picture(root, art::lantern, Order::kGround + 3, {-side * kCornerX, side * kCornerY})
            ->node()
            .turned(turn);
        picture(root, art::ninja, Order::kGround + 3, {side * kCornerX, side * kCornerY})
            ->node()
            .turned(turn);
        picture(root, art::lantern, Order::kGround + 3, {side * kCornerX, side * kOuterY})
            ->node()
            .turned(turn);
    }
    // A soft shadow that the left rail casts onto the field, as the light falls down and to the right.
    picture(root, art::railShadow, Order::kGround + 1, {-kHalfWidth + 0.2F, 0})->setSize({0.4F, height});
}

}  // namespace brenvale::shuriken
