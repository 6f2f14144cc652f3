#include "games/pool/BallTray.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::pool {
namespace {

constexpr float kFallSeconds = 0.45F;
constexpr float kPopSeconds = 0.35F;

}  // namespace

void BallTray::onFrame() {
    if (shown_ >= match->GetPunteggioGiocatore(side) || shown_ >= std::ssize(balls)) return;
    Node& ball = *balls[static_cast<std::size_t>(shown_++)];
    ball.scaled(0).setActive(true);
    VelmoTween::Scala(ball, 1, kPopSeconds)
        ->SetDelay(kFallSeconds)
        .SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
}

}  // namespace brenvale::pool
