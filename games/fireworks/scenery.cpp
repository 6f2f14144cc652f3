#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/fireworks/Content.h"
#include "games/fireworks/layout.h"
#include "games/fireworks/parts.h"

namespace brenvale::fireworks {
namespace {

/// The string of lanterns across the middle, in world units: its width, which stops short of the scores and
/// the exit button, and the height of its knots above the middle. Its lanterns hang one in each swag.
constexpr float kGarlandWidth = 6;
constexpr float kGarlandKnotY = 0.18F;
constexpr float kSwag = 1.5F;
constexpr float kLanternY = -0.05F;
/// The town's roofs stand this far in front of each wall, in world units from the field's middle.
constexpr float kRoofsY = -6.3F;

/// The roofs of the town below each wall, drawn upright for the side whose end they are at.
void roofs(Node& root, Giocatore side) {
    picture(root, art::roofs, Order::kGround + 1, forSide(side, {0, kRoofsY}))
        ->setTiled({widestView(kField).x + 2, 1.4F})
        .node()
        .turned(uprightFor(side));
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::sky, kField);
    roofs(root, Giocatore::ROSSO);
    roofs(root, Giocatore::BLU);
    picture(root, art::garland, Order::kGround + 2)->setTiled({kGarlandWidth, 0.6F});
    for (const float end : {-1.F, 1.F})
        picture(root, art::tassel, Order::kGround + 4, {end * kGarlandWidth / 2, kGarlandKnotY, 0});
    for (float x = -kGarlandWidth / 2 + kSwag / 2; x < kGarlandWidth / 2; x += kSwag) {
        Node& lantern = root.child("Lantern").at({x, kLanternY, 0});
        picture(lantern, art::paperLantern, Order::kGround + 3);
        swing(lantern, 6, 0.35F + 0.05F * x);
    }
}

}  // namespace brenvale::fireworks
