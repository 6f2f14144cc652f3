/*
 * Eases a looping sound's volume, and on request its pitch, towards values set by how far the
 * target moved since the last frame. The sound starts at volume 0.
 */
#include "app/game-parts/SuonoInBaseAVelocita.h"

namespace brenvale {

void SuonoInBaseAVelocita::onAttach() {
    target = node();
    myAudioSource = node().get<AudioPlayer>();
    if (myAudioSource) myAudioSource->setLoop(true);
}

void SuonoInBaseAVelocita::onCreate() {
    myAudioSource->setVolume(0);
    if (pitch) myAudioSource->setPitch(pitchIniziale);
}

void SuonoInBaseAVelocita::onFrame() {
    deltaTime = Time::delta();
    posizione = target->position();
    const float ease = deltaTime * velocitaLerp;
    // `fermo` still describes the previous frame here. The first frame after a rest thus counts as
    // speed 0, as does the very first one, when `oldPosizione` holds no real position yet.
    const float speed =
        fermo || deltaPosizioneMassimo == 0 ? 0 : distance(posizione, oldPosizione) / deltaPosizioneMassimo;

    AudioPlayer& player = *myAudioSource;
    player.setVolume(lerp(player.volume(), speed * modificatoreVolume, ease));
    if (pitch && !fermo)
        player.setPitch(lerp(player.pitch(), pitchIniziale + speed * modificatorePitch, ease));
    fermo = posizione == oldPosizione;
    oldPosizione = posizione;
}

}  // namespace brenvale
