#pragma once

#include "app/content/kit/ScoreWatch.h"
#include "app/match/Giocatore.h"
#include "engine/content/Sprite.h"
#include "engine/scene/Node.h"

namespace brenvale {
class SpriteRenderer;
}  // namespace brenvale

namespace brenvale::money_grab {

class ControllerRubasoldi;

/// A side's raccoon beside its safe: it watches the nearest money, grins when its side banks, gasps and
/// flinches when the rival does, and blinks.
class RaccoonLook : public Component {
public:
    /// The rules, whose money and scores it watches, and the side whose raccoon it is.
    Ref<ControllerRubasoldi> match;
    Giocatore side = Giocatore::ROSSO;
    /// Bobs, jumps and shakes as a whole.
    Ref<Node> head;
    /// The eyes, open or shut, and the pupils, which look at the money and hide in a blink.
    Ref<SpriteRenderer> eyes;
    Sprite eyesOpen;
    Sprite eyesShut;
    Ref<Node> pupils;
    /// One of these shows at a time: at rest, after its side banks, and after the rival banks.
    Ref<Node> mouthSmile;
    Ref<Node> mouthGrin;
    Ref<Node> mouthGasp;
    /// Seconds between two blinks; give the two raccoons different ones.
    float blinkEvery = 3.3F;

    void onFirstFrame() override;
    void onFrame() override;

private:
    /// The point of the nearest money on the table, if there is any.
    bool nearestMoney(Vec3& point) const;

    /// Where the pupils look from, on the head, and where the head rests after a flinch.
    Vec3 pupilsHome_;
    Vec3 headHome_;
    ScoreWatch own_;
    ScoreWatch rival_;
    float clock_ = 0;
    /// Seconds left of a grin or a gasp.
    float grinLeft_ = 0;
    float gaspLeft_ = 0;
};

}  // namespace brenvale::money_grab
