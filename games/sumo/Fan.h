#pragma once

#include "app/content/kit/Spectator.h"

namespace brenvale::sumo {

/// Someone on a cushion by the ring. It fans itself while it watches, waves its fan high when its wrestler
/// takes a bout, and sinks when the other one does.
class Fan : public Spectator {
public:
    /// All that bobs; the head and the fan are below it.
    Ref<Node> body;
    Ref<Node> head;
    Ref<Node> hand;

private:
    void show(const Mood& mood) override;
};

}  // namespace brenvale::sumo
