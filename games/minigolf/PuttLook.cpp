#include "games/minigolf/PuttLook.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::minigolf {
namespace {

/// The louder, the longer the pull; a full pull is this fast, in units a second.
constexpr float kHardestPutt = 25;
constexpr float kJump = 1.3F;

}  // namespace

void PuttLook::onFrame() {
    const bool rolling = match->IsTiroInCorso();
    if (rolling && !wasRolling_) {
        const float strength = clamp01(match->pallinaRigid->speed() / kHardestPutt);
        Play(putts, 1, 0.05F, 0.4F + 0.6F * strength);
        VelmoTween::Punch(ball, kJump, 1, 0.2F);
    }
    wasRolling_ = rolling;
}

}  // namespace brenvale::minigolf
