#pragma once

#include "app/content/kit/Spectator.h"

namespace brenvale::football {

/// Someone in the stands, facing the pitch along its node's up. It follows the ball with its head, holds its
/// scarf up when its side scores, and hangs its head when the other does.
class Fan : public Spectator {
public:
    /// What breathes; the head and the scarf are below it.
    Ref<Node> body;
    Ref<Node> head;
    Ref<Node> scarf;

    void onFirstFrame() override { scarfRest_ = scarf->localPosition(); }

private:
    void show(const Mood& mood) override;

    Vec3 scarfRest_;
    float gaze_ = 0;
    bool waving_ = false;
};

}  // namespace brenvale::football
