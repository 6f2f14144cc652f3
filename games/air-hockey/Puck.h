#pragma once

#include <vector>

#include "engine/render/TrailRenderer.h"
#include "games/air-hockey/ControllerHockey.h"

namespace brenvale::air_hockey {

/// Sounds its hits, and tells the controller of hard ones and of goals.
class Puck : public Component {
public:
    /// The relative speeds above which a contact is heard, and a paddle's counts as hard.
    float velocitaSuono = 0;
    float velocitaVFX = 0;
    Ref<ControllerHockey> controllerLivello;
    std::vector<AudioClip> suono;
    Ref<TrailRenderer> trailRenderer;

    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::air_hockey
