#pragma once

#include "engine/scene/Node.h"
#include "engine/services/Application.h"

namespace brenvale {

/// Hides its node on its first frame when the app runs on one platform.
class DisattivaSePlatform : public Component {
public:
    Platform disattivaSe = Platform::IOS;

    void onFirstFrame() override {
        if (Application::platform() == disattivaSe) node().setActive(false);
    }
};

}  // namespace brenvale
