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
}

}  // namespace brenvale::dung_beetles
