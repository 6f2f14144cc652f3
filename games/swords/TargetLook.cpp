#include "games/swords/TargetLook.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::swords {
namespace {

/// The jolt's peak scale and seconds.
constexpr float kPunch = 1.18F;
constexpr float kPunchSeconds = 0.3F;

}  // namespace

void TargetLook::onTriggerBegin2D(const Contact2D& /*contact*/) {
    VelmoTween::Punch(picture, kPunch, 1, kPunchSeconds);
}

}  // namespace brenvale::swords
