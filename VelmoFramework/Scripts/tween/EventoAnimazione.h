#pragma once

#include "engine/scene/Event.h"

namespace brenvale {

/// An event at a point of a looping animator's cycle.
struct EventoAnimazione {
    /// From 0 to 1.
    float percentualeProgresso = 0;
    /// Fires only when a tree has bound a listener to it.
    Event<> evento;
};

}  // namespace brenvale
