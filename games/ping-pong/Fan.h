#pragma once

#include "app/content/kit/Spectator.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::ping_pong {

/// An animal in the stands' crowd. It follows the ball with its head, ducks when that comes close, and cheers
/// or sulks after each point.
class Fan : public Spectator {
public:
    /// All that hops; the head and the flag are below it, and the face is below the head.
    Ref<Node> body;
    Ref<Node> head;
    Ref<Node> flag;
    Ref<SpriteRenderer> face;

    void onFirstFrame() override { neck_ = head->localPosition(); }

private:
    void show(const Mood& mood) override;
    static Sprite expression(const Mood& mood, bool ducking);

    Vec3 neck_;
    Vec2 gaze_;
};

}  // namespace brenvale::ping_pong
