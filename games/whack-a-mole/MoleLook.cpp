#include "games/whack-a-mole/MoleLook.h"

#include "app/content/kit/loops.h"
#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/scene/Time.h"
#include "games/whack-a-mole/BucaTalpa.h"

namespace brenvale::whack_a_mole {
namespace {

constexpr float kHalfTurn = 180;
/// Degrees a second that the spirals of a stunned mole's eyes turn, the left one the other way.
constexpr float kDizzySpin = 420;

}  // namespace

void MoleLook::onLateFrame() {
    clock_ += Time::delta();
    // A mole changes its side only as it starts up from nothing, so the turn never shows.
    facing->setLocalEuler({0, 0, IsBlu(buca->coloreTalpa) ? kHalfTurn : 0});
    lids->setActive(isBlinking(clock_, blinkSeconds));
    const float spin = clock_ * kDizzySpin;
    dizzyLeft->setLocalEuler({0, 0, -spin});
    dizzyRight->setLocalEuler({0, 0, spin});
}

}  // namespace brenvale::whack_a_mole
