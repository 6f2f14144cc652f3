/*
 * Starts the level as the base class does, then passes the CPU setting on to blue's paddle.
 */
#include "games/ping-pong/ControllerPingPong.h"

#include "games/ping-pong/Racchetta.h"

namespace brenvale::ping_pong {

void ControllerPingPong::Avvio() {
    ControllerLivello::Avvio();
    racchettaBlu->CPU = CPU;
}

}  // namespace brenvale::ping_pong
