/*
 * Makes a looping player follow how far its target moves between frames. Each frame turns the
 * displacement into an intensity, then moves the volume, and the pitch if asked, part of the way
 * towards the matching value.
 */
#include "VelmoFramework/Scripts/audio/SuonoVariaConVelocita.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

namespace brenvale {

void SuonoVariaConVelocita::Valida() {
    volumeMassimo = std::max(volumeMassimo, volumeMinimo);
    if (pitch) pitchMassimo = std::max(pitchMassimo, pitchMinimo);
}

void SuonoVariaConVelocita::onAttach() {
    audioSource = node().require<AudioPlayer>();
    audioSource->setLoop(true);
    target = node();
}

void SuonoVariaConVelocita::onCreate() {
    if (!audioSource) return;
    audioSource->setVolume(volumeMinimo);
    if (pitch) audioSource->setPitch(pitchMinimo);
}

void SuonoVariaConVelocita::onFrame() {
    if (!audioSource || !target) return;
    deltaTime = Time::delta();
    posizione = target->position();

    // The share of the remaining gap closed in this frame: at 60 frames a second and a speed of
    // 10, about a sixth.
    const float passo = deltaTime * velocitaLerp;
    const float intensita = Intensita();
    audioSource->setVolume(lerp(audioSource->volume(), lerp(volumeMinimo, volumeMassimo, intensita), passo));
    if (pitch)
        audioSource->setPitch(lerp(audioSource->pitch(), lerp(pitchMinimo, pitchMassimo, intensita), passo));

    // Set after the sound, so Intensita sees the state of the previous frame. The first frame
    // counts as rest, which keeps the jump from the initial `oldPosizione` to the target's real
    // place from being heard.
    fermo = posizione == oldPosizione;
    oldPosizione = posizione;
}

/// From 0 at rest to 1 at the largest displacement.
float SuonoVariaConVelocita::Intensita() const {
    if (!attivo || fermo) return 0;
    return inverseLerp(0, deltaPosizionePerVariazioneMassima, (posizione - oldPosizione).length());
}

}  // namespace brenvale
