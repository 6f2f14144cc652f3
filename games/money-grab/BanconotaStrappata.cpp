/*
 * Pushes the halves of a torn note apart on the first frame, fades both, then switches the node
 * off.
 */
#include "games/money-grab/BanconotaStrappata.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::money_grab {
namespace {

/// Seconds over which the halves fade away.
constexpr float kFadeSeconds = 1.5F;

}  // namespace

void BanconotaStrappata::onFirstFrame() {
    const Vec3 alto = node().up() * potenzaGravita;
    pezzoUno->addForce(Vec2{alto.x, alto.y}, ForceMode::Force);
    pezzoDue->addForce(Vec2{-alto.x, -alto.y}, ForceMode::Force);
    // Both fades last equally long, so one callback is enough to end the pair.
    VelmoTween::Alpha(pezzoUnoSpriteRenderer, 0, kFadeSeconds)->SetOnComplete([this] { Distruggi(); });
    VelmoTween::Alpha(pezzoDueSpriteRenderer, 0, kFadeSeconds);
}

void BanconotaStrappata::Distruggi() {
    node().setActive(false);
}

}  // namespace brenvale::money_grab
