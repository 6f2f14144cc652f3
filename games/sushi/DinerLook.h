#pragma once

#include "app/content/kit/ScoreWatch.h"
#include "app/match/Giocatore.h"
#include "engine/content/Sprite.h"
#include "engine/scene/Node.h"

namespace brenvale {
class SpriteRenderer;
}  // namespace brenvale

namespace brenvale::sushi {

class BacchetteSushi;
class ControllerSushi;

/// A side's cat at the end of the table: it opens its mouth for a piece on the way, chomps when it scores,
/// winces when it loses points, and blinks.
class DinerLook : public Component {
public:
    /// The rules, the side whose cat it is, and that side's chopsticks, whose catch it opens its mouth for.
    Ref<ControllerSushi> match;
    Giocatore side = Giocatore::ROSSO;
    Ref<BacchetteSushi> chopsticks;
    /// Nods and squashes as a whole.
    Ref<Node> head;
    Ref<SpriteRenderer> eyes;
    Sprite eyesOpen;
    Sprite eyesShut;
    Ref<Node> mouthOpen;
    Ref<Node> mouthShut;
    /// Seconds between two blinks.
    float blinkEvery = 3.1F;

    void onFrame() override;

private:
    bool isPieceOnTheWay() const;

    ScoreWatch score_;
    float clock_ = 0;
    /// Seconds left of a chomp or a wince.
    float moodLeft_ = 0;
};

}  // namespace brenvale::sushi
