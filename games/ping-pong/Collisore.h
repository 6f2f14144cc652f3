#pragma once

#include "engine/scene/Component.h"

namespace brenvale::ping_pong {

/// North is blue's end and south is red's.
enum class TipoCollisore { RacchettaNord, RacchettaSud, Tavolo };

/// Tells the ball what the collider on this node is.
class Collisore : public Component {
public:
    /// What the ball has met when it touches this.
    TipoCollisore tipoCollisore = TipoCollisore::RacchettaNord;
};

}  // namespace brenvale::ping_pong
