/*
 * Sends insects to the pond on a timer. Each time the timer reaches a randomly drawn threshold,
 * slots whose insect is gone are freed and one spawn point is drawn. Avvio must fill the slots
 * before the first frame uses them, since the drawn numbers are indices into that list.
 */
#include "games/frogs/ControllerRane.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "games/frogs/Rana.h"

namespace brenvale::frogs {
namespace {

/// The share of insects that are dragonflies.
constexpr float kDragonflyChance = 0.2F;

}  // namespace

void ControllerRane::Avvio() {
    ControllerLivello::Avvio();
    ranaBlu->cpu = GiocaCPU(ranaBlu->giocatore);
    posizioniMosca.clear();
    for (const Ref<Node>& punto : posizioniSpawnMosca) posizioniMosca.push_back({.posizione = punto});
    ImpostaSogliaSpawn();
    randomizzatore = RandomizerNonRipete(0, static_cast<int>(posizioniMosca.size()));
}

void ControllerRane::ImpostaSogliaSpawn() {
    sogliaSpawn = Random::range(sogliaSpawnMinima, sogliaSpawnMassima);
}

void ControllerRane::onFrame() {
    timerSpawn += Time::delta();
    if (timerSpawn < sogliaSpawn) return;
    // Uses the old threshold, so it must come before the new draw: 4.02 seconds against 4 carries
    // 0.02 over.
    timerSpawn = std::fmod(timerSpawn, sogliaSpawn);
    ImpostaSogliaSpawn();
    CompariMosca();
}

void ControllerRane::CompariMosca() {
    // Comes before the pool is asked, so no slot still holds an inactive insect that the pool
    // might hand out again.
    SvuotaPosizioniLibere();
    if (ContaMosche() > moscheMassimeContemporaneamente || posizioniMosca.empty()) return;
    const int indice = randomizzatore.Estrai();
    // If the drawn point is taken, no insect comes until the next threshold.
    if (!posizioniMosca[indice].occupata) SpawnaMosca(indice);
}

int ControllerRane::ContaMosche() const {
    return static_cast<int>(std::ranges::count_if(posizioniMosca, &PosizioneMosca::occupata));
}

void ControllerRane::SvuotaPosizioniLibere() {
    for (PosizioneMosca& slot : posizioniMosca) {
        if (slot.mosca && slot.mosca->isActive()) continue;
        slot.mosca = {};
        slot.occupata = false;
    }
}

void ControllerRane::SpawnaMosca(int indice) {
    PoolSystem& pool = Random::value() < kDragonflyChance ? *poolLibellule : *poolMosche;
    PosizioneMosca& slot = posizioniMosca[indice];
    slot.mosca = pool.Istanzia(slot.posizione->position());
    slot.occupata = true;
}

}  // namespace brenvale::frogs
