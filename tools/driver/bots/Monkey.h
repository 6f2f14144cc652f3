#pragma once

#include "tools/driver/bots/Bot.h"

namespace brenvale {

/// Presses, drags and lifts up to five fingers at random, mostly on its own half of the screen. It keeps
/// off the exit button, so that the match goes on.
class Monkey final : public Bot {
public:
    static Ref<Bot> addTo(Node& node) { return node.add<Monkey>(); }

private:
    Routine play() override;
    Routine fidget(int index);
    Vec2 anyPoint();
};

}  // namespace brenvale
