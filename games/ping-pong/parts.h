#pragma once

#include "games/ping-pong/Collisore.h"
#include "games/ping-pong/ControllerPingPong.h"
#include "games/ping-pong/Pallina.h"
#include "games/ping-pong/Racchetta.h"

namespace brenvale::ping_pong {

// The parts of the tree.

/// The club's hall: the floor, the stands with their crowd, and what lies about behind each end.
void scenery(Node& root, Pallina& ball);

/// A box that the ball notices, and takes for `kind`.
void strikable(Node& parent, TipoCollisore kind, Vec3 centre, Vec3 size);
void table(Node& root);
Pallina& ball(Node& root, ControllerPingPong& match);
Ref<Racchetta> paddle(Node& root, Pallina& ball, Giocatore side);

}  // namespace brenvale::ping_pong
