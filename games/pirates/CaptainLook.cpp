/*
 * Chooses the captain's face afresh each frame from the drop in either side's score. A loss of his
 * own starts the wince and the hop, a loss of the rival's starts the cheer, and both timers run
 * down side by side. The final result outranks the wince, the wince the cheer, and the cheer the
 * blinking.
 */
#include "games/pirates/CaptainLook.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "games/pirates/ControllerPirati.h"

namespace brenvale::pirates {
namespace {

/// Seconds that a wince or a cheer lasts.
constexpr float kMoodSeconds = 0.7F;
/// World units of a hop, and its seconds.
constexpr Vec3 kHop{0, 0.16F, 0};
constexpr float kHopSeconds = 0.3F;

}  // namespace

void CaptainLook::onFrame() {
    clock_ += Time::delta();
    hurtFor_ -= Time::delta();
    cheerFor_ -= Time::delta();
    if (own_.gained(*match, side) < 0) {
        hurtFor_ = kMoodSeconds;
        VelmoTween::Salta(body, kHop, kHopSeconds)->SetLocalCoordinate();
    }
    if (rival_.gained(*match, Inverso(side)) < 0) cheerFor_ = kMoodSeconds;

    if (match->vinto) {
        // Scores are lives, so the winner still has some and cheers, while the loser at 0 stays
        // hurt.
        show(match->GetPunteggioGiocatore(side) > 0 ? cheering : hurt);
    } else if (hurtFor_ > 0) {
        show(hurt);
    } else if (cheerFor_ > 0) {
        show(cheering);
    } else {
        show(isBlinking(clock_, blinkPeriod) ? blinking : calm);
    }
}

void CaptainLook::show(const Ref<Node>& face) const {
    for (const Ref<Node>& each : {calm, blinking, hurt, cheering}) each->setActive(each == face);
}

}  // namespace brenvale::pirates
