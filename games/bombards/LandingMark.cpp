#include "games/bombards/LandingMark.h"

#include "games/bombards/Bombarda.h"

namespace brenvale::bombards {
namespace {

/// The mark's scale at charge 0 and at full charge.
constexpr float kSmallest = 0.7F;
constexpr float kLargest = 1.1F;

}  // namespace

void LandingMark::onLateFrame() {
    const bool charging = bombarda->premuto;
    if (segno->isActive() != charging) segno->setActive(charging);
    if (!charging) return;
    segno->setPosition(bombarda->CalcolaPuntoDiArrivo());
    segno->setLocalScale(Vec3::one() * lerp(kSmallest, kLargest, bombarda->riempimentoCannone));
}

}  // namespace brenvale::bombards
