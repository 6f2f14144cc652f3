#pragma once

#include <string>
#include <vector>

#include "engine/content/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// Plays one of its clips when a collision begins, the louder the faster the impact.
class SuonoCollisione : public Component {
public:
    struct TagConsentite {
        std::vector<std::string> tag;

        void Aggiungi() { tag.emplace_back(); }
    };

    /// The filters look at the other side of the collision.
    bool usaTag = false;
    TagConsentite tagConsentite;
    bool usaLayer = false;
    LayerMask layerConsentiti;
    /// The least impact speed that is heard, in units a second.
    float sogliaRumore = 0.05f;
    /// The volumes at speed 0 and at speed 100. A table game rarely passes 20: raise `modificatoreVolume`.
    float volumeMinimoImpatto = 0;
    float volumeMassimoImpatto = 1;
    float randomPitch = 0.1f;
    float modificatoreVolume = 1;
    std::vector<AudioClip> suoni;

    void Impatto(float velocita, const Node& oggetto) const;

    /// Puts edited values back in order: the least volume is not above the greatest.
    void Valida();

    void onCollisionBegin2D(const Contact2D& contact) override;
    void onCollisionBegin3D(const Contact3D& contact) override;

private:
    bool Consentito(const Node& oggetto) const;
};

}  // namespace brenvale
