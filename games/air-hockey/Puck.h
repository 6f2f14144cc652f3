#pragma once

#include <vector>

#include "engine/render/TrailRenderer.h"
#include "games/air-hockey/ControllerHockey.h"

namespace brenvale::air_hockey {

/// Sounds its hits, and tells the controller of hard ones and of goals.
class Puck : public Component {
public:
    /// The relative speed, in world units a second, above which a contact is heard; more silences softer
    /// knocks.
    float velocitaSuono = 0;
    /// The relative speed, in world units a second, above which a paddle's hit counts as hard, bursts and
    /// tires the computer; more makes fewer hits count.
    float velocitaVFX = 0;
    Ref<ControllerHockey> controllerLivello;
    std::vector<AudioClip> suono;
    Ref<TrailRenderer> trailRenderer;

    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::air_hockey
