#include "games/paint/Pace.h"

#include <algorithm>

namespace brenvale::paint {
namespace {

// The computer's heading is no stick, and may be of any length.
constexpr float kSlowest = 0.6F;
constexpr float kFastest = 1;
constexpr float kBoost = 1.6F;

}  // namespace

void Pace::onFrame() {
    const float spin = roller_->meshTextureRullo->sharedMaterial().number(RulloPittura::kVelocita);
    const float pace = spin > 0 ? std::clamp(spin, kSlowest, kFastest) : 0;
    player_->setClipSpeed({}, roller_->powerUpVelocita ? pace * kBoost : pace);
}

}  // namespace brenvale::paint
