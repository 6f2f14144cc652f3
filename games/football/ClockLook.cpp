#include "games/football/ClockLook.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Node.h"

namespace brenvale::football {
namespace {

constexpr float kEaseRate = 8;  // A share a second.
constexpr float kBeatSeconds = 0.3F;
constexpr float kBeat = 0.25F;  // Of the scale, at the top of a beat.
constexpr float kCentreWithin = 0.01F;
/// Seconds that a word stands big before it steps back, and how faint it is then.
constexpr float kAnnounceSeconds = 1.6F;
constexpr float kFaintWord = 0.55F;
/// How faint the seconds are on the centre spot, over the play.
constexpr float kFaintSeconds = 0.8F;

bool isNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(c) != 0; });
}

}  // namespace

void ClockLook::onLateFrame() {
    const bool onTheSpot = clock->node().position().xy().length() < kCentreWithin;
    if (clock->text() != shown_) {
        shown_ = clock->text();
        sinceTick_ = 0;
    }
    sinceTick_ += Time::delta();
    const bool word = !isNumber(shown_);
    const bool steppedBack = word && sinceTick_ > kAnnounceSeconds;
    const float targetScale = onTheSpot && !steppedBack ? bigScale : smallScale;
    const float targetAlpha = !onTheSpot ? 1 : steppedBack ? kFaintWord : word ? 1 : kFaintSeconds;
    const float ease = std::min(1.F, kEaseRate * Time::delta());
    scale_ = scale_ == 0 ? targetScale : lerp(scale_, targetScale, ease);
    alpha_ = lerp(alpha_, targetAlpha, ease);
    const float beat = onTheSpot && !word ? kBeat * std::max(0.F, 1 - sinceTick_ / kBeatSeconds) : 0;
    clock->node().scaled(scale_ * (1 + beat));
    clock->setColor(colour.withAlpha(alpha_))
        .setOutline(clock->style().fontSize / 12, outline.withAlpha(alpha_));
}

}  // namespace brenvale::football
