#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// One of a `crowd` that shows its moods in a way of its own: a face, a head that follows the ball, a flag.
/// Add it to a node below the seat that the crowd dresses; the crowd tells it, every frame, how it feels.
class Spectator : public Component {
public:
    /// What it keeps its eyes on, if anything.
    Ref<Node> ball;

    struct Mood {
        /// Its own time, in seconds, out of step with its neighbours'.
        float clock;
        /// From 0 to 1. One of them is 1 after a point, and fades at the end.
        float joy;
        float gloom;
        /// From its seat to the ball, in the seat's own plane; zero without a ball.
        Vec2 toBall;
    };

protected:
    virtual void show(const Mood& mood) = 0;

private:
    friend class Crowd;
};

}  // namespace brenvale
