/*
 * Asks `score_` once a frame for the next lamp to light, and lights at most one, with a pop and
 * fireworks. Without a new place it does nothing.
 */
#include "games/pinball/ScoreLamps.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::pinball {
namespace {

constexpr float kPopScale = 2.2F;
constexpr float kPopSeconds = 0.5F;

}  // namespace

void ScoreLamps::onLateFrame() {
    const auto place = score_.nextPlace(*match, side, lamps.size());
    if (!place) return;
    const Ref<Node> lamp = lamps[*place];
    lamp->setActive(true);
    VelmoTween::Punch(lamp, kPopScale, 1, kPopSeconds);
    fireworks->play();
}

}  // namespace brenvale::pinball
