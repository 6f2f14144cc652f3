/*
 * Plays a countdown as one routine: Play starts Conta, which resets the overlay and the signs
 * through Inizializza, shows three digits one step apart, then the start signal, and runs the
 * caller's action. `isPlaying` turns away a second Play meanwhile, and Ferma stops the routine and
 * clears the flag.
 */
#include "app/match/Cooldown.h"

#include <array>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/ui/Image.h"

namespace brenvale {
namespace {

constexpr float kSteps = 4;
constexpr float kDevelopmentStep = 0.1F;
constexpr float kOverlayAlpha = 0.5F;
constexpr float kTickVolume = 0.7F;
constexpr int kChannel = 4;

void announce(Ref<Node> sign, AudioClip sound, float volume) {
    TransizioneExtensionMethod::Appari(sign);
    AudioManagerExtensionMethod::Play(sound, 1, 0, volume, kChannel);
}

}  // namespace

void Cooldown::Play(Action alVia) {
    if (!isPlaying) startRoutine(Conta(std::move(alVia)));
}

void Cooldown::Ferma() {
    stopAllRoutines();
    isPlaying = false;
    overlay->setActive(false);
    NascondiCifre();
}

float Cooldown::GetDurataComplessiva() const {
    return kSteps * durataSecondo;
}

void Cooldown::Inizializza() {
    VelmoTween::Cancella(overlay);  // It may still be fading out after the previous countdown.
    overlay->setActive(true);
    VelmoFramework::SetAlpha(overlay->get<Graphic>(), kOverlayAlpha);
    NascondiCifre();
    if (development) durataSecondo = kDevelopmentStep;
}

Routine Cooldown::Conta(Action alVia) {
    isPlaying = true;
    Inizializza();
    const std::array cifre{tre, due, uno};
    for (const Ref<Node> cifra : cifre) {
        co_await seconds(durataSecondo);
        announce(cifra, suonoTic, kTickVolume);
    }
    co_await seconds(durataSecondo);
    announce(via, suonoFischio, 1);
    TransizioneExtensionMethod::Scompari(overlay);
    if (alVia) guarded(this, alVia);
    // Cleared after the action, so a Play made from inside it is dropped.
    isPlaying = false;
}

void Cooldown::NascondiCifre() {
    for (const Ref<Node> cifra : {tre, due, uno, via}) cifra->setActive(false);
}

}  // namespace brenvale
