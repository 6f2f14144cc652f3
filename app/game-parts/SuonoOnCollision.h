#pragma once

#include <vector>

#include "engine/content/AudioClip.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Plays one of its clips when a collision begins, louder for a harder one.
class SuonoOnCollision : public Component {
public:
    std::vector<AudioClip> suoni;
    /// Contacts up to this relative speed, in world units a second, are silent; more silences softer knocks.
    float sogliaRumore = 0;
    /// The most by which the pitch is varied at random, either way from 1; more makes hits sound more varied.
    float randomPitch = 0.28F;

    void onCollisionBegin2D(const Contact2D& contact) override;
    void onCollisionBegin3D(const Contact3D& contact) override;

private:
    void Suona(float velocita) const;
};

}  // namespace brenvale
