/*
 * Swings one Euler angle around its start value and leaves the other two as they are.
 */
#include "VelmoFramework/Scripts/motion/Pendolo.h"

#include "VelmoFramework/Scripts/motion/Assi.h"
#include "engine/scene/Node.h"

namespace brenvale {

void Pendolo::onFirstFrame() {
    angoliIniziali_ = node().localEuler();
}

void Pendolo::onFrame() {
    if (isPlaying) Avanza(DeltaTime());
}

void Pendolo::ApplicaPosa(float valore) {
    const Quat attuale = node().localRotation();
    // A rotation that differs from the last one written came from elsewhere, so its angles are
    // adopted. The swinging axis is still overwritten: start 10, value -1 and angolo 90 give -80.
    const bool giratoDaAltri = attuale.x != rotazioneScritta_.x || attuale.y != rotazioneScritta_.y ||
                               attuale.z != rotazioneScritta_.z;
    if (giratoDaAltri) angoliScritti_ = attuale.euler();
    Coordinata(angoliScritti_, asseRotazione) = Coordinata(angoliIniziali_, asseRotazione) + valore * angolo;
    rotazioneScritta_ = node().setLocalEuler(angoliScritti_).localRotation();
}

}  // namespace brenvale
