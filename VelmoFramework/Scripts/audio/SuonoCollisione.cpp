/*
 * Turns the start of a 2D or 3D collision into a sound. Both handlers reduce the contact to a
 * speed and a node, and Impatto applies the threshold and the filters, maps the speed to a volume
 * and passes the clips to the shared AudioManager.
 */
#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics3d/Contact3D.h"

namespace brenvale {
namespace {

constexpr float kVelocitaVolumeMassimo = 100;

}  // namespace

void SuonoCollisione::Impatto(float velocita, const Node& oggetto) const {
    if (velocita < sogliaRumore || !Consentito(oggetto)) return;
    // Speeds above 100 go past the greatest volume: with the default volumes 150 gives 1.5, which
    // a `modificatoreVolume` of 0.5 brings to 0.75.
    const float volume =
        VelmoFramework::Remap(velocita, 0, kVelocitaVolumeMassimo, volumeMinimoImpatto, volumeMassimoImpatto);
    Play(suoni, 1, randomPitch, volume * modificatoreVolume);
}

void SuonoCollisione::Valida() {
    volumeMinimoImpatto = std::min(volumeMinimoImpatto, volumeMassimoImpatto);
}

void SuonoCollisione::onCollisionBegin2D(const Contact2D& contact) {
    Impatto(contact.relativeVelocity.length(),
            contact.body ? contact.body->node() : contact.collider->node());
}

void SuonoCollisione::onCollisionBegin3D(const Contact3D& contact) {
    Impatto(contact.relativeVelocity.length(),
            contact.body ? contact.body->node() : contact.collider->node());
}

bool SuonoCollisione::Consentito(const Node& oggetto) const {
    // With both filters on, both must pass. An empty tag list lets nothing through.
    if (usaTag && std::ranges::find(tagConsentite.tag, oggetto.tag()) == tagConsentite.tag.end())
        return false;
    return !usaLayer || layerConsentiti.contains(oggetto.layer());
}

}  // namespace brenvale
