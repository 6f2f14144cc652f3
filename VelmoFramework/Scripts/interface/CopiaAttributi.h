#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// Late in each frame, takes another node's world position, local scale and world rotation.
class CopiaAttributi : public Component {
public:
    Ref<Node> target;
    Vec3 offsetPosizione;
    bool posizione = true;
    bool scala = true;
    bool rotazione = true;
    bool lerpaPosizione = false;
    bool lerpaScala = false;
    bool lerpaRotazione = false;
    /// Eases in real time.
    bool timeIndipendent = false;
    /// Shares of the gap per second.
    float velocitaLerpPosizione = 5;
    float velocitaLerpScala = 5;
    float velocitaLerpRotazione = 5;

    bool IsLerpAttivo() const { return lerpaPosizione || lerpaScala || lerpaRotazione; }

    void onLateFrame() override;

private:
    float Passo(float velocita) const {
        return velocita * (timeIndipendent ? Time::realDelta() : Time::delta());
    }
};

}  // namespace brenvale
