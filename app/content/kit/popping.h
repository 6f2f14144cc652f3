#pragma once

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/scene/Node.h"

namespace brenvale {

struct Pop {
    float secondsIn = 0.2F;
    float secondsOut = 0.2F;
    /// It overshoots its size as it arrives, or swells before it goes.
    bool springsIn = false;
    bool springsOut = false;
    /// It grows whenever it is shown. A pooled piece needs this, since it goes back to its pool at no size.
    bool onEnable = false;
    /// False: it slows down and stops with the match.
    bool realTime = true;
};

/// Makes the node grow from nothing at `Appari`, and shrink away at `Scompari`.
Transizione& popping(Node& node, Pop pop);

}  // namespace brenvale
