/*
 * Asks the score watch each frame whether a new point needs a ball, and pops that one up.
 */
#include "games/pool/BallTray.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::pool {
namespace {

constexpr float kFallSeconds = 0.45F;
constexpr float kPopSeconds = 0.35F;

}  // namespace

void BallTray::onFrame() {
    const auto place = score_.nextPlace(*match, side, balls.size());
    if (!place) return;
    Node& ball = *balls[*place];
    ball.scaled(0).setActive(true);
    // Active but at scale 0, the ball stays unseen for 0.45 s and is full size at 0.8 s.
    VelmoTween::Scala(ball, 1, kPopSeconds)
        ->SetDelay(kFallSeconds)
        .SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
}

}  // namespace brenvale::pool
