#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"

namespace brenvale {

/// Brings the base of its node's joystick under the thumb that lands, and eases it home afterwards. So the
/// stick is always in view, yet a player need not look for it.
class FloatingStick : public Component {
public:
    void onCreate() override;
    void onFrame() override;

private:
    void meetThumb();

    Ref<JoystickMobile> joystick_;
    Ref<UiRect> base_;
    Vec2 home_;
};

}  // namespace brenvale
