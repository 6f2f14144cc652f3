#pragma once

namespace brenvale {

enum class BodyType {
    Dynamic,    ///< Moved by forces, gravity and collisions.
    Kinematic,  ///< Moved by the game alone. It pushes dynamic bodies and nothing stops it.
    Static,     ///< Part of the scenery.
};

}  // namespace brenvale
