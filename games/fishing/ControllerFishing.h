#pragma once

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/match/ControllerLivello.h"
#include "games/fishing/Traversata.h"

namespace brenvale::fishing {

class CannaDaPesca;
class Medusa;

/// Sends fish and the jellyfish across the pond, from the first frame to the last, and counts the catches.
class ControllerFishing : public ControllerLivello {
public:
    /// The two rods.
    Ref<CannaDaPesca> cannaRossa;
    Ref<CannaDaPesca> cannaBlu;
    /// The shortest and the longest wait, in seconds.
    Vec2 sogliaTimerPesceLimiti;
    Vec2 sogliaTimerMedusaLimiti;
    /// The hooks stay inside it.
    Box limitiCampo;
    Ref<Node> spawnPesciSinistra;
    Ref<Node> spawnPesciDestra;
    Ref<PoolSystem> poolPesci;
    Ref<Medusa> medusa;

    /// Seconds until the next fish and the next jellyfish, each drawn from its range, and the seconds counted
    /// towards them.
    float sogliaTimerPesce = 0;
    float sogliaTimerMedusa = 0;
    float timerSpawnPesce = 0;
    float timerSpawnMedusa = 0;

    void Avvio() override;
    void Punto(Giocatore giocatore);
    /// Nothing while every fish of the pool is out.
    void SpawnaPesce();
    /// Nothing while the jellyfish is still crossing.
    void SpawnaMedusa();

    void onFrame() override;

private:
    void AttivaLimiti();
    Traversata EstraiTraversata() const;
};

}  // namespace brenvale::fishing
