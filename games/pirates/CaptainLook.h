#pragma once

#include "app/content/kit/ScoreWatch.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::pirates {

class ControllerPirati;

/// A ship's captain, who blinks, winces and hops when his ship is hit, and cheers when the other one is.
class CaptainLook : public Component {
public:
    /// The rules, which it only reads, and the captain's side.
    Ref<ControllerPirati> match;
    Giocatore side = Giocatore::ROSSO;
    /// What hops, and his four faces, one shown at a time.
    Ref<Node> body;
    Ref<Node> calm;
    Ref<Node> blinking;
    Ref<Node> hurt;
    Ref<Node> cheering;
    /// Seconds between blinks; give the two captains different ones.
    float blinkPeriod = 3.1F;

    void onFrame() override;

private:
    void show(const Ref<Node>& face) const;

    ScoreWatch own_;
    ScoreWatch rival_;
    float clock_ = 0;
    /// Seconds left of a wince or a cheer.
    float hurtFor_ = 0;
    float cheerFor_ = 0;
};

}  // namespace brenvale::pirates
