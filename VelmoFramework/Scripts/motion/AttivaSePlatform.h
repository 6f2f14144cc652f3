#pragma once

#include "engine/scene/Node.h"
#include "engine/services/Application.h"

namespace brenvale {

/// Hides its node on its first frame, unless the app runs on one platform.
class AttivaSePlatform : public Component {
public:
    Platform attivaSe = Platform::Desktop;

    void onFirstFrame() override { node().setActive(Application::platform() == attivaSe); }
};

}  // namespace brenvale
