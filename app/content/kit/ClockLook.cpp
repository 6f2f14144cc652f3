/*
 * Picks a target scale and opacity each late frame from where the clock stands and whether its
 * text is a number, then eases towards them. A change of text restarts sinceTick_, which times
 * both the beat and a word's stepping back.
 */
#include "app/content/kit/ClockLook.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Node.h"

namespace brenvale {
namespace {

constexpr float kEaseRate = 8;  // A share a second.
constexpr float kBeatSeconds = 0.3F;
/// World units from the origin within which the clock counts as in the middle.
constexpr float kCentreWithin = 0.01F;

bool isNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(c) != 0; });
}

}  // namespace

void ClockLook::onLateFrame() {
    const bool inTheMiddle = clock->node().position().xy().length() < kCentreWithin;
    if (clock->text() != shown_) {
        shown_ = clock->text();
        sinceTick_ = 0;
    }
    sinceTick_ += Time::delta();
    const bool word = !isNumber(shown_);
    const bool steppedBack = word && sinceTick_ > announceSeconds;
    const float targetScale = inTheMiddle && !steppedBack ? bigScale : smallScale;
    const float targetAlpha = !inTheMiddle ? 1 : steppedBack ? faintWord : word ? 1 : faintSeconds;
    const float ease = std::min(1.F, kEaseRate * Time::delta());
    // Zero means not yet shown, so the first frame takes its target scale at once instead of
    // growing into it.
    scale_ = scale_ == 0 ? targetScale : lerp(scale_, targetScale, ease);
    alpha_ = lerp(alpha_, targetAlpha, ease);
    // Halfway through a beat, 0.15 seconds after the tick, a beat of 0.25 still adds 0.125 of the
    // scale.
    const float pulse = inTheMiddle && !word ? beat * std::max(0.F, 1 - sinceTick_ / kBeatSeconds) : 0;
    clock->node().scaled(scale_ * (1 + pulse));
    clock->setColor(colour.withAlpha(alpha_))
        .setOutline(clock->style().fontSize / outlineDivisor, outline.withAlpha(alpha_));
}

}  // namespace brenvale
