#pragma once

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "app/game-parts/Impatto.h"

namespace brenvale {

/// Throws short impact bursts for every game. One of size 1 spreads about 2.5 world units each way.
class VFXManager : public Singleton<VFXManager> {
public:
    /// Its template has an Impatto on its root.
    Ref<PoolSystem> pool;
    Color coloreNero = Color::black();

    /// The burst lies across `asseUp` and points along `asseForward`. With no free copy nothing happens.
    void Esplosione(TipoImpatto tipo, Vec3 posizione, Vec3 asseUp, Vec3 asseForward, Color colore,
                    float dimensione, int orderLayer = 10) const;
    /// Dark and tilted at random, for a camera that looks along +z.
    void EsplosioneFrontView(TipoImpatto tipo, Vec3 posizione, float dimensione = 1,
                             int orderLayer = 100) const;
    /// The same for a camera that looks down.
    void EsplosioneTopView(TipoImpatto tipo, Vec3 posizione, float dimensione = 1,
                           int orderLayer = 100) const;
    void ResettaEsplosioni() const;
    /// A fixed burst, for measuring what one costs.
    void ImpattoScenaPerformance() const;
};

}  // namespace brenvale
