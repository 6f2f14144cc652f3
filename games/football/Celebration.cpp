/*
 * Each frame, asks each side's own watch whether that side has scored, and if so plays its
 * confetti and punches its net.
 */
#include "games/football/Celebration.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/sides.h"

namespace brenvale::football {
namespace {

constexpr float kNetBulge = 1.12F;

}  // namespace

void Celebration::onFrame() {
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        if (!watches_[i].hasScored(*match, kSides[i])) continue;
        confetti[i]->play();
        VelmoTween::Punch(nets[i], kNetBulge);
    }
}

}  // namespace brenvale::football
