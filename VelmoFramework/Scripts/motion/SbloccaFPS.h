#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Application.h"

namespace brenvale {

/// Sets the app's target frame rate shortly after its first frame, once start-up has set its own.
class SbloccaFPS : public Component {
public:
    /// -1 asks for the default rate.
    int maxFPS = -1;

    void ApplicaFPS() const { Application::setTargetFrameRate(maxFPS); }

    void onFirstFrame() override { startRoutine(ApplicaTraPoco()); }

private:
    static constexpr float kAttesa = 0.1F;

    Routine ApplicaTraPoco() const {
        co_await realSeconds(kAttesa);
        ApplicaFPS();
    }
};

}  // namespace brenvale
