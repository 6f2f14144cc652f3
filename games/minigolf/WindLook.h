#pragma once

#include "games/minigolf/ControllerMinigolf.h"
#include "games/minigolf/VentoMinigolf.h"

namespace brenvale::minigolf {

/// The wind gets up on some tracks, at a new angle each time, and drops on the others.
class WindLook : public Component {
public:
    /// The rules, and the wind that it shows.
    Ref<ControllerMinigolf> match;
    Ref<VentoMinigolf> wind;
    /// A track blows when its index leaves this remainder by 2.
    int windyRemainder = 1;

    void onFrame() override;

private:
    int track_ = 0;
};

}  // namespace brenvale::minigolf
