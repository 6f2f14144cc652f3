#include "games/football/ClockLook.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace brenvale::football {
namespace {

constexpr float kGrowRate = 8;  // A share a second.
constexpr float kBeatSeconds = 0.3F;
constexpr float kBeat = 0.25F;  // Of the scale, at the top of a beat.
constexpr float kCentreWithin = 0.01F;

}  // namespace

void ClockLook::onLateFrame() {
    const bool onTheSpot = clock->node().position().xy().length() < kCentreWithin;
    if (clock->text() != shown_) {
        shown_ = clock->text();
        sinceTick_ = 0;
    }
    sinceTick_ += Time::delta();
    const float target = onTheSpot ? bigScale : smallScale;
    scale_ = scale_ == 0 ? target : lerp(scale_, target, std::min(1.F, kGrowRate * Time::delta()));
    const float beat = onTheSpot ? kBeat * std::max(0.F, 1 - sinceTick_ / kBeatSeconds) : 0;
    clock->node().scaled(scale_ * (1 + beat));
}

}  // namespace brenvale::football
