#pragma once

#include "games/ping-pong/Pallina.h"

namespace brenvale::ping_pong {

/// The club's hall: the floor, the stands with their crowd, and what lies about behind each end.
void hall(Node& root, Pallina& ball);

}  // namespace brenvale::ping_pong
