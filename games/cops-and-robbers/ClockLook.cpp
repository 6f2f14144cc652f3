#include "games/cops-and-robbers/ClockLook.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace brenvale::cops_and_robbers {
namespace {

constexpr float kEaseRate = 8;  // A share a second.
constexpr float kBeatSeconds = 0.3F;
constexpr float kBeat = 0.2F;  // Of the scale, at the top of a beat.
constexpr float kCentreWithin = 0.01F;
/// How faint the seconds are in the middle, over the play.
constexpr float kFaintSeconds = 0.7F;

}  // namespace

void ClockLook::onLateFrame() {
    const bool inTheMiddle = clock->node().position().xy().length() < kCentreWithin;
    if (clock->text() != shown_) {
        shown_ = clock->text();
        sinceTick_ = 0;
    }
    sinceTick_ += Time::delta();
    const float targetScale = inTheMiddle ? bigScale : smallScale;
    const float targetAlpha = inTheMiddle ? kFaintSeconds : 1;
    const float ease = std::min(1.F, kEaseRate * Time::delta());
    scale_ = scale_ == 0 ? targetScale : lerp(scale_, targetScale, ease);
    alpha_ = lerp(alpha_, targetAlpha, ease);
    const float beat = inTheMiddle ? kBeat * std::max(0.F, 1 - sinceTick_ / kBeatSeconds) : 0;
    clock->node().scaled(scale_ * (1 + beat));
    clock->setColor(colour.withAlpha(alpha_))
        .setOutline(clock->style().fontSize / 14, outline.withAlpha(alpha_));
}

}  // namespace brenvale::cops_and_robbers
