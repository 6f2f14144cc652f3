/*
 * Each enabling draws a random number that may turn the piece into a rice ball, picture and flag
 * together.
 */
#include "games/sushi/Sashimi.h"

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::sushi {

void Sashimi::onEnable() {
    if (Random::value() < percentualeOnigiri) {
        spriteRenderer->setSprite(spriteOnigiri);
        isOnigiri = true;
    }
}

}  // namespace brenvale::sushi
