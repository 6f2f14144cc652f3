/*
 * Takes burst copies from a pool, dresses them and starts them. The front and top views choose the
 * axes and pass the rest to `Esplosione`; each copy hides itself when its clip ends.
 */
#include "app/game-parts/VFXManager.h"

#include "engine/math/Random.h"

namespace brenvale {
namespace {

/// Up to 45 degrees to either side.
Vec3 tilted(Vec3 axis) {
    // Expects a unit axis at right angles to `right`: `up` with a draw of 1 gives about {0.71,
    // 0.71, 0}.
    return (axis + Vec3::right() * Random::range(-1.F, 1.F)).normalized();
}

}  // namespace

void VFXManager::Esplosione(TipoImpatto tipo, Vec3 posizione, Vec3 asseUp, Vec3 asseForward, Color colore,
                            float dimensione, int orderLayer) const {
    // The copy's forward axis takes `asseUp` and its up axis `asseForward`, so the directed wedges
    // point along `asseForward`.
    const Ref<Node> copia = pool->Instantiate(posizione, Quat::lookRotation(asseUp, asseForward));
    if (!copia) return;
    // Copies are used again, so size, order, kind and colour are set each time, all before `Play`
    // chooses the wedges.
    Impatto& impatto = *copia->scaled(dimensione).get<Impatto>();
    impatto.SetSortingLayer(orderLayer);
    impatto.tipoImpatto = tipo;
    impatto.CambiaColore(colore);
    impatto.Play();
}

void VFXManager::EsplosioneFrontView(TipoImpatto tipo, Vec3 posizione, float dimensione,
                                     int orderLayer) const {
    Esplosione(tipo, posizione, Vec3::forward(), tilted(Vec3::up()), coloreNero, dimensione, orderLayer);
}

void VFXManager::EsplosioneTopView(TipoImpatto tipo, Vec3 posizione, float dimensione, int orderLayer) const {
    Esplosione(tipo, posizione, Vec3::up(), tilted(Vec3::forward()), coloreNero, dimensione, orderLayer);
}

void VFXManager::ResettaEsplosioni() const {
    pool->DisattivaTutti();
    for (const Ref<Node>& copia : pool->oggettiPool) copia->scaled(1);
}

void VFXManager::ImpattoScenaPerformance() const {
    // Skips `tilted` and uses the kind without random wedges, so each run shows the same burst.
    Esplosione(TipoImpatto::Direzione, {0, -3, 11}, Vec3::back(), Vec3::up(), Color::black(), 0.3F, -1);
}

}  // namespace brenvale
