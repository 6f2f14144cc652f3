#include "app/content/kit/stage.h"
#include "games/shuriken/Content.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {

namespace {

/// World units of the stone rail beyond each side wall, enough to reach the edge of the widest screen.
constexpr float kRailWidth = 3;

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    picture(root, art::midline, Order::kGround);
    const float height = widestView(kField).y + 4;
    for (const float side : {-1.0F, 1.0F})
        picture(root, art::wall, Order::kGround + 2, {side * (kHalfWidth + kRailWidth / 2), 0})
            ->setTiled({kRailWidth, height});
    // A soft shadow that the left rail casts onto the field, as the light falls down and to the right.
    picture(root, art::railShadow, Order::kGround + 1, {-kHalfWidth + 0.2F, 0})->setSize({0.4F, height});
}

}  // namespace brenvale::shuriken
