#include "games/pool/PullHint.h"

namespace brenvale::pool {
namespace {

constexpr float kCycleSeconds = 1.8F;
constexpr float kPullLength = 5;
/// The share of a cycle that the hand takes to fade in, and out.
constexpr float kFade = 0.15F;

}  // namespace

void PullHint::onFrame() {
    if (match->isCaricando || !match->isAzioneFinita) return node().setActive(false);
    if (!match->canTap) return;
    clock_ += Time::delta();
    const float phase = repeat(clock_ / kCycleSeconds, 1);
    hand->node().at({0, -smoothStep(0, kPullLength, inverseLerp(kFade, 1 - 2 * kFade, phase))});
    hand->setColor(hand->color().withAlpha(clamp01(pingPong(phase, 0.5F) / kFade)));
}

}  // namespace brenvale::pool
