/*
 * Loops a hand that slides away from the ball while a person may shoot, reading the match's state
 * afresh every frame and changing none of it.
 */
#include "games/minigolf/PullHint.h"

namespace brenvale::minigolf {
namespace {

constexpr float kCycleSeconds = 1.8F;
constexpr float kPullLength = 3.5F;
/// The share of a cycle that the hand takes to fade in, and out.
constexpr float kFade = 0.15F;

}  // namespace

void PullHint::onFrame() {
    const ControllerMinigolf& golf = *match;
    const bool waiting = golf.canTap && !golf.isCambiandoTurno && !golf.pallinaPresa &&
                         !golf.IsTiroInCorso() && !golf.IsTurnoCPU() && golf.numeroTurno < shotsShown;
    if (!waiting) {
        // The next showing then starts at the ball, with the hand still clear.
        clock_ = 0;
        hand->setColor(hand->color().withAlpha(0));
        return;
    }
    clock_ += Time::delta();
    const Vec3 ball = golf.pallinaTrans->position();
    const Vec2 away = (ball - golf.buca->position()).xy().normalized();
    const float phase = repeat(clock_ / kCycleSeconds, 1);
    // The hand moves between phases 0.15 and 0.7 of the cycle: halfway, at 0.425, it is 1.75 units
    // out.
    const float pulled = smoothStep(0, kPullLength, inverseLerp(kFade, 1 - 2 * kFade, phase));
    node().setPosition({ball.x + away.x * pulled, ball.y + away.y * pulled, node().position().z});
    // Fully opaque from phase 0.15 to 0.85, and clear at both ends, which hides the jump back to
    // the ball.
    hand->setColor(hand->color().withAlpha(clamp01(pingPong(phase, 0.5F) / kFade)));
}

}  // namespace brenvale::minigolf
