#include "games/pinball/ScoreLamps.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::pinball {
namespace {

constexpr float kPopScale = 2.2F;
constexpr float kPopSeconds = 0.5F;

}  // namespace

void ScoreLamps::onLateFrame() {
    if (lit_ >= match->GetPunteggioGiocatore(side) || lit_ >= std::ssize(lamps)) return;
    const Ref<Node> lamp = lamps[static_cast<std::size_t>(lit_++)];
    lamp->setActive(true);
    VelmoTween::Punch(lamp, kPopScale, 1, kPopSeconds);
    fireworks->play();
}

}  // namespace brenvale::pinball
