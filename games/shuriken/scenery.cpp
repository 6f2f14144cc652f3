#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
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

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    picture(root, art::midline, Order::kGround);
    const float height = widestView(kField).y + 4;
    for (const float side : {-1.0F, 1.0F})
        picture(root, art::wall, Order::kGround + 2, {side * (kHalfWidth + kRailWidth / 2), 0})
            ->setTiled({kRailWidth, height});
    // Each end's garden, as for red's; blue's is the same turned round, its pictures upright, so that their
    // shadows fall the way that every other shadow does.
    for (const Giocatore side : kSides) {
        putProps(root, side, Order::kGround + 3,
                 {{art::lantern, {kCornerX, -kCornerY}},
                  {art::ninja, {-kCornerX, -kCornerY}},
                  {art::lantern, {-kCornerX, -kOuterY}}});
    }
    // A soft shadow that the left rail casts onto the field, as the light falls down and to the right.
    picture(root, art::railShadow, Order::kGround + 1, {-kHalfWidth + 0.2F, 0})->setSize({0.4F, height});
}

}  // namespace brenvale::shuriken
