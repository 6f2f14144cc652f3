#pragma once

#include "app/match/Cooldown.h"
#include "app/shell/Controller.h"

namespace brenvale {

/// Raises an event once, when the countdown that the game's controller started is over.
class AfterCountdown : public Component {
public:
    Event<> onOver;

    void onFrame() override {
        if (Controller::Instance()->cooldown->isPlaying) return;
        setEnabled(false);
        onOver.invoke();
    }
};

}  // namespace brenvale
