#pragma once

#include <array>

#include "app/content/kit/Spectator.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::basketball {

/// A fan beside the court. It keeps its eyes on the ball, flaps when its side scores, and droops when the
/// other does.
class Owl : public Spectator {
public:
    /// All that hops; the other parts are below it.
    Ref<Node> body;
    Ref<SpriteRenderer> eyes;
    std::array<Ref<Node>, 2> wings;

private:
    void show(const Mood& mood) override;
    static Sprite expression(const Mood& mood);
};

}  // namespace brenvale::basketball
