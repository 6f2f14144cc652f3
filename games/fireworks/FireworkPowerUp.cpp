/*
 * Takes the power-up through one round: hidden, growing, catchable, shrinking and hidden again.
 * The collider is enabled only when Attiva's growth tween completes, and Preso disables it at
 * once, so rockets can't trigger it at either end of the round. Presa then waits out the shrink
 * before Disattiva hides the node.
 */
#include "games/fireworks/FireworkPowerUp.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"

namespace brenvale::fireworks {
namespace {

/// Seconds to grow in and to shrink away once taken.
constexpr float kSecondiComparsa = 0.3F;
constexpr float kSecondiPresa = 0.15F;
/// The bursts' size and drawing order.
constexpr float kDimensioneBurst = 1;
constexpr int kOrdineBurst = 100;

}  // namespace

void FireworkPowerUp::Attiva() {
    Node& self = node();
    // Zero scale before the node is activated, so it can't flash up at full size.
    self.setLocalScale({});
    self.setActive(true);
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, self.position(), kDimensioneBurst,
                                                kOrdineBurst);
    Play(suonoComparsa);
    VelmoTween::Scala(self, 1, kSecondiComparsa)
        ->SetFrom(0)
        .SetCurvaAnimazione(CurvaAnimazione::BackOut())
        .SetOnComplete([this] { AttivaInterattivita(); });
}

void FireworkPowerUp::AttivaInterattivita() {
    myCollider->setEnabled(true);
    isAttivo = true;
}

void FireworkPowerUp::Preso() {
    // Keeps a second take during the shrink from repeating the burst, the sound and the routine.
    if (isAnimando) return;
    isAnimando = true;
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::RadialePiccolo, node().position(),
                                                kDimensioneBurst, kOrdineBurst);
    Play(suonoPreso);
    myCollider->setEnabled(false);
    VelmoTween::Scala(node(), 0, kSecondiPresa)->SetCurvaAnimazione(CurvaAnimazione::BackIn());
    startRoutine(Presa());
}

Routine FireworkPowerUp::Presa() {
    co_await realSeconds(kSecondiPresa);
    // Cleared before hiding, since hiding ends this routine.
    isAnimando = false;
    Disattiva();
}

void FireworkPowerUp::Disattiva() {
    // Lowered here and not in Preso, so isAttivo stays true through the shrink.
    isAttivo = false;
    node().setActive(false);
}

}  // namespace brenvale::fireworks
