/*
 * Builds copies of a template in a routine, then lends them out by activation. `oggettiPool` is
 * the one shared list: creation and expansion append to it, takes search it for an inactive entry.
 * Nothing can be taken until `inizializzato` is set, which happens once the routine has reached
 * the wanted number.
 */
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"

#include <algorithm>

namespace brenvale {

void PoolSystem::onAttach() {
    container = node();
    if (node().childCount() > 0) modello = node().childAt(0);
}

// Copies take the template's pose. Were it ever enabled, an entry animation would already have changed that.
void PoolSystem::onCreate() {
    if (disattivaModello && modello) modello->setActive(false);
}

void PoolSystem::onFirstFrame() {
    if (onStart) Inizializza();
}

void PoolSystem::Inizializza(Action callbackInizializzazioneRuntime) {
    if (disattivaModello) modello->setActive(false);
    startRoutine(CreaCopie(std::move(callbackInizializzazioneRuntime)));
}

Routine PoolSystem::CreaCopie(Action alTermine) {
    if (delay != 0.f) co_await realSeconds(delay);
    // Compares with the real size, so a second run with 20 copies and a target of 30 makes 10.
    // With no waits set, the loop finishes without pausing.
    while (std::ssize(oggettiPool) < numeroOggetti) {
        const Ref<Node> copia = AggiungiCopia();
        if (disattivaOggettiPool) copia->setActive(false);
        if (tempoYieldCiclo != 0.f) co_await realSeconds(tempoYieldCiclo);
    }
    // Set before the callbacks, so that they can already take copies.
    inizializzato = true;
    callbackInizializzazione.invoke();
    if (alTermine) alTermine();
}

Ref<Node> PoolSystem::AggiungiCopia() {
    const Ref<Node> copia = modello->copy(Vec3::zero(), Quat::identity(), container);
    oggettiPool.push_back(copia);
    return copia;
}

Ref<Node> PoolSystem::GetItemDisponibile() {
    if (!inizializzato) return {};
    // Each take after creation overwrites the target with the present size; raise it just before
    // calling `Inizializza`.
    numeroOggetti = static_cast<int>(oggettiPool.size());
    // Entries of destroyed copies stay in the list, hence the test before `isActive`.
    const auto libera =
        std::ranges::find_if(oggettiPool, [](Ref<Node> copia) { return copia && !copia->isActive(); });
    return libera != oggettiPool.end() ? *libera : Ref<Node>();
}

Ref<Node> PoolSystem::Instantiate(Vec3 posizione, Quat rotazione, bool usaRotazioneInEulerAngles,
                                  Vec3 rotazioneEuler) {
    Ref<Node> copia = GetItemDisponibile();
    if (!copia) {
        if (!inizializzato || !canExpand) return {};
        copia = AggiungiCopia();
        numeroOggetti = static_cast<int>(oggettiPool.size());
    }
    // The pose comes before activation, so whatever runs on activation finds the copy in place.
    copia->setPosition(posizione);
    if (usaRotazioneInEulerAngles) {
        copia->setLocalEuler(rotazioneEuler);
    } else {
        copia->setRotation(rotazione);
    }
    copia->setActive(true);
    return copia;
}

void PoolSystem::DisattivaTutti() {
    // A snapshot, since a copy may take another from this pool as it is disabled.
    for (const Ref<Node>& copia : std::vector(oggettiPool)) {
        if (copia && copia->isActive()) copia->setActive(false);
    }
}

}  // namespace brenvale
