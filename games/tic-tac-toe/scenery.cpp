#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/tic-tac-toe/Content.h"
#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/layout.h"
#include "games/tic-tac-toe/parts.h"

namespace brenvale::tic_tac_toe {
namespace {

/// Where red's player sits; blue's is opposite.
constexpr Vec2 kPlayer{0, -6.1F};

void player(Node& root, Giocatore side) {
    Node& seat = root.child(bySide(side, "Red player", "Blue player"))
                     .at(forSide(side, kPlayer))
                     .turned(uprightFor(side));
    Node& body = picture(seat, bySide(side, art::fanRed, art::fanBlue), Order::kGround + 2)->node();
    picture(body, art::eyes, Order::kGround + 3, {0, 0.72F});
}

}  // namespace

void scenery(Node& root, ControllerTris& /*match*/) {
    backdrop(root, art::cloth, kField);
    for (const Giocatore side : kSides) player(root, side);
}

}  // namespace brenvale::tic_tac_toe
