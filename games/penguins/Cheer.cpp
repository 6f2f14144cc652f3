/*
 * Polls the score once a frame and sets off the tween and the particles only after a new point.
 */
#include "games/penguins/Cheer.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::penguins {

void Cheer::onFrame() {
    if (!score_.hasScored(*penguin_->controller, penguin_->giocatore)) return;
    VelmoTween::Punch(penguin_->pernoRotazione);
    node().get<ParticleEmitter>()->play();
}

}  // namespace brenvale::penguins
