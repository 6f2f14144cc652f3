#include "games/whack-a-mole/MoleLook.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/scene/Time.h"
#include "games/whack-a-mole/BucaTalpa.h"

namespace brenvale::whack_a_mole {
namespace {

constexpr float kHalfTurn = 180;
/// Degrees a second that the spirals of a stunned mole's eyes turn, the left one the other way.
constexpr float kDizzySpin = 420;
/// A hit mole squashes: its width and height at the flinch's peak, over its seconds.
constexpr Vec3 kFlinch{1.25F, 0.75F, 1};
constexpr float kFlinchSeconds = 0.3F;

}  // namespace

void MoleLook::onLateFrame() {
    clock_ += Time::delta();
    // A mole changes its side only as it starts up from nothing, so the turn never shows.
    facing->setLocalEuler({0, 0, IsBlu(buca->coloreTalpa) ? kHalfTurn : 0});
    lids->setActive(isBlinking(clock_, blinkSeconds));
    const bool stunned = buca->posizioneTalpa == BucaTalpa::PosizioneTalpa::Stordita;
    if (stunned && !wasStunned_) VelmoTween::Punch(body, kFlinch, kFlinchSeconds)->SetFrom(Vec3::one());
    wasStunned_ = stunned;
    const float spin = clock_ * kDizzySpin;
    dizzyLeft->setLocalEuler({0, 0, -spin});
    dizzyRight->setLocalEuler({0, 0, spin});
}

}  // namespace brenvale::whack_a_mole
