#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/dung-beetles/Content.h"
#include "games/dung-beetles/layout.h"
#include "games/dung-beetles/parts.h"

namespace brenvale::dung_beetles {
namespace {

/// World units from the picture's middle up to its finish line, which lies on the side's own line.
constexpr float kBurrowLine = 0.4F;
/// How thick the hedge is drawn past the meadow's edge, to reach every edge of the widest screen.
constexpr float kHedgeDepth = 8;

void hedge(Node& root) {
    Node& node = root.child("Hedge");
    const Vec2 view = widestView(kField);
    for (const float side : {-1.F, 1.F}) {
        picture(node, art::hedge, Order::kGround + 1, {side * (kHalfMeadow.x + kHedgeDepth / 2), 0})
            ->setTiled({kHedgeDepth, view.y});
        picture(node, art::hedge, Order::kGround + 1, {0, side * (kHalfMeadow.y + kHedgeDepth / 2)})
            ->setTiled({view.x, kHedgeDepth});
    }
}

/// Litter of the meadow in red's half, kept off the ladybirds and the middle of the path where the ball runs.
void litter(Node& root, Giocatore side) {
    putProps(root, side, Order::kGround + 1,
             {{art::daisies, {-6.6F, -13.5F}, 0, 2.2F},
              {art::daisies, {7.0F, -8.6F}, 40, 1.6F},
              {art::pebbles, {5.3F, -14.1F}, 10, 1.8F},
              {art::pebbles, {-7.1F, -3.0F}, 70, 1.4F},
              {art::leaf, {-2.3F, -8.7F}, 30, 1.6F},
              {art::leaf, {3.4F, -12.9F}, -20, 1.5F},
              {art::twig, {6.7F, -4.0F}, -75, 1.7F}});
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    picture(root, art::path, Order::kGround);
    for (const Giocatore side : kSides) {
        picture(root, bySide(side, art::burrowRed, art::burrowBlue), Order::kGround + 2,
                forSide(side, {0, -kFinishY - kBurrowLine}))
            ->node()
            .turned(uprightFor(side));
    }
    hedge(root);
    for (const Giocatore side : kSides) litter(root, side);
}

}  // namespace brenvale::dung_beetles
