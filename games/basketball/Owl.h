#pragma once

#include <array>

#include "app/match/Giocatore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::basketball {

/// A fan beside the court. It keeps its eyes on the ball, flaps when its side scores, and droops when the
/// other does.
class Owl : public Component {
public:
    Giocatore favourite = Giocatore::ROSSO;
    /// Seconds by which it is out of step with its neighbours.
    float phase = 0;
    Ref<Node> ball;
    /// All that hops; the other parts are below it.
    Ref<Node> body;
    Ref<SpriteRenderer> eyes;
    std::array<Ref<Node>, 2> wings;

    void reactToBasket(Giocatore scorer);

    void onLateFrame() override;

private:
    void look(float clock);

    bool pleased_ = false;
    float moodSecondsLeft_ = 0;
};

}  // namespace brenvale::basketball
