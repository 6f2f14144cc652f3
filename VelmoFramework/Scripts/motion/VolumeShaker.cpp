/*
 * Gives the strength of a spherical zone at a point, and tells the shakers in the world when the
 * zone comes and goes. The lifecycle hooks each check `mandaEventiObserver` and the chosen moment
 * before they call `RegistraVolume` or `UnregistraVolume`; each shaker then decides by its own
 * search mode whether to listen.
 */
#include "VelmoFramework/Scripts/motion/VolumeShaker.h"

#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "VelmoFramework/Scripts/motion/Shaker.h"

namespace brenvale {

void VolumeShaker::RegistraVolume() {
    for (const Ref<Shaker>& shaker : VelmoFramework::FindObjectsOfTypeAll<Shaker>())
        shaker->RegistraVolume(this);
}

void VolumeShaker::UnregistraVolume() {
    for (const Ref<Shaker>& shaker : VelmoFramework::FindObjectsOfTypeAll<Shaker>())
        shaker->UnregistraVolume(this);
}

float VolumeShaker::IntensitaIn(Vec3 posizione) const {
    if (!attivo || !isActiveAndEnabled()) return 0;
    const float distanza = distance(posizione, node().position());
    if (distanza > raggio) return 0;
    // Halfway to the edge the curve is read at 0.5; if it gives 0.4 there, a centre strength of
    // 0.5 adds 0.2.
    return curvaFalloff.evaluate(inverseLerp(0, raggio, distanza)) * intensitaAlCentro;
}

bool VolumeShaker::IsPlaying() {
    return World::exists();
}

void VolumeShaker::onCreate() {
    if (mandaEventiObserver && IsRegisterAllaCreazione()) RegistraVolume();
}

void VolumeShaker::onEnable() {
    // May run many times in a zone's life; a shaker ignores a zone it already lists.
    if (mandaEventiObserver && IsRegisterAllAttivazione()) RegistraVolume();
}

void VolumeShaker::onFirstFrame() {
    if (mandaEventiObserver && IsRegisterAlPrimoFrame()) RegistraVolume();
}

void VolumeShaker::onDisable() {
    if (mandaEventiObserver && IsUnregisterAllaDisattivazione()) UnregistraVolume();
}

void VolumeShaker::onDestroy() {
    if (mandaEventiObserver && IsUnregisterAllaDistruzione()) UnregistraVolume();
}

}  // namespace brenvale
