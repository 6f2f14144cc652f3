#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/frogs/Content.h"
#include "games/frogs/layout.h"
#include "games/frogs/parts.h"

namespace brenvale::frogs {
namespace {

/// Where each bank's edge lies, below the frog's hidden place, which it covers.
constexpr Vec2 kBankEdge{0, -14.1F};

void bank(Node& root, Giocatore side) {
    picture(root, art::bank, Order::kAbove + 10, forSide(side, kBankEdge))->node().turned(uprightFor(side));
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::water, kField);
    for (const Giocatore side : kSides) bank(root, side);
}

}  // namespace brenvale::frogs
