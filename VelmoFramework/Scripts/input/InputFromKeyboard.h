#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Raises an event once for each press of a key.
class InputFromKeyboard : public Component {
public:
    /// Escape is also the device's back key.
    Key tasto = Key::Escape;
    Event<> callback;

    void onFrame() override {
        if (Input::keyWentDown(tasto)) callback.invoke();
    }
};

}  // namespace brenvale
