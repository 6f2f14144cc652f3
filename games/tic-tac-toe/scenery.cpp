/*
 * Lays the cloth over the field and stands a player at each end. Each player is a node turned
 * upright for its side, whose component is handed the match, the side and the nodes that it works
 * with.
 */
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/tic-tac-toe/Content.h"
#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/PlayerLook.h"
#include "games/tic-tac-toe/layout.h"
#include "games/tic-tac-toe/parts.h"

namespace brenvale::tic_tac_toe {
namespace {

/// Where red's player stands, at its feet; blue's is opposite.
constexpr Vec2 kPlayer{2.3F, -7.1F};
// Measured from the body, since both pairs of eyes hang under it.
constexpr Vec2 kEyes{0, 1.05F};

void player(Node& root, ControllerTris& match, Giocatore side) {
    Node& place = root.child(bySide(side, "Red player", "Blue player"))
                      .at(forSide(side, kPlayer))
                      .turned(uprightFor(side));
    PlayerLook& look = *place.add<PlayerLook>();
    look.match = match;
    look.side = side;
    look.body = place.child("Body");
    picture(*look.body, bySide(side, art::playerRed, art::playerBlue), Order::kGround + 2);
    look.eyes = picture(*look.body, art::eyes, Order::kGround + 3, kEyes)->node();
    // Same place and order as the open eyes, and hidden at first so that one pair shows.
    look.shutEyes = picture(*look.body, art::shutEyes, Order::kGround + 3, kEyes)->node().hidden();
}

}  // namespace

void scenery(Node& root, ControllerTris& match) {
    backdrop(root, art::cloth, kField);
    for (const Giocatore side : kSides) player(root, match, side);
}

}  // namespace brenvale::tic_tac_toe
