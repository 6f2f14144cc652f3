#include "games/penguins/Cheer.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::penguins {

void Cheer::onFrame() {
    const int score = penguin_->controller->GetPunteggioGiocatore(penguin_->giocatore);
    if (std::exchange(score_, score) == score) return;
    VelmoTween::Punch(penguin_->pernoRotazione);
    node().get<ParticleEmitter>()->play();
}

}  // namespace brenvale::penguins
