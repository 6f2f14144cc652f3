#pragma once

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/scene/Node.h"
#include "games/diamond-heist/ControllerDiamante.h"

namespace brenvale::diamond_heist {

/// The gallery's watchdog, which dozes while the case is on and starts up wide-eyed when the alarm goes. It
/// reads the case and changes nothing of the rules.
class GuardLook : public Component {
public:
    /// The match whose case it watches.
    Ref<ControllerDiamante> match;
    /// Its open eyes and its shut ones.
    Ref<Node> awake;
    Ref<Node> asleep;
    /// What jumps when it wakes.
    Ref<Node> body;

    void onLateFrame() override {
        const bool alarm = match->isTecaAlzata;
        awake->setActive(alarm);
        asleep->setActive(!alarm);
        if (alarm && !wasAlarm_) VelmoTween::Punch(body, kStartle, kStartleSeconds)->SetFrom(Vec3::one());
        wasAlarm_ = alarm;
    }

private:
    /// A startled dog puffs up: its scale at the jump's peak, over its seconds.
    static constexpr Vec3 kStartle{1.18F, 1.18F, 1};
    static constexpr float kStartleSeconds = 0.35F;

    bool wasAlarm_ = false;
};

}  // namespace brenvale::diamond_heist
