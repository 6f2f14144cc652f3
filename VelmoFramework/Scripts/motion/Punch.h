#pragma once

#include <optional>

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Gives its node one scale punch on demand, from and back to the uniform scale it had on its first frame.
class Punch : public Component {
public:
    bool onStart = false;
    /// Punches whenever it is enabled.
    bool onEnabled = false;
    /// At the peak; absolute.
    float scalaDaRaggiungere = 1.2F;
    float tempo = 0.2F;
    Curve curvaAnimazione{{0, 0, 0, 4}, {1, 0, -4, 0}};

    /// Restarts a punch that is under way.
    void Play();

    void onEnable() override;
    void onFirstFrame() override;

private:
    std::optional<float> scalaIniziale_;
    TweenRef tweenPunch_;
};

}  // namespace brenvale
