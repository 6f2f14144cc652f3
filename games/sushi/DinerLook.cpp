/*
 * Works one cat's face from the state of the match in every frame. A change in the side's score
 * starts a chomp or a wince and a short mood, during which the eyes and mouth stay shut. Once the
 * mood is over, the mouth opens for a piece flying towards it.
 */
#include "games/sushi/DinerLook.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "engine/render/SpriteRenderer.h"
#include "games/sushi/BacchetteSushi.h"
#include "games/sushi/ControllerSushi.h"

namespace brenvale::sushi {
namespace {

/// A piece nearer the mouth than this, in world units, is on its way there: a flight is about 4 long.
constexpr float kOnTheWay = 4.5F;
constexpr float kMoodSeconds = 0.45F;
constexpr Vec3 kChompSquash{1.12F, 0.9F, 1};
constexpr float kChompSeconds = 0.25F;
constexpr float kWinceSeconds = 0.3F;
constexpr float kWinceMagnitude = 0.12F;

}  // namespace

void DinerLook::onFrame() {
    clock_ += Time::delta();
    moodLeft_ -= Time::delta();
    if (const int gained = score_.gained(*match, side); gained != 0) {
        moodLeft_ = kMoodSeconds;
        if (gained > 0) {
            VelmoTween::Punch(head, kChompSquash, kChompSeconds);
        } else {
            VelmoTween::Shake(head, kWinceSeconds, kWinceMagnitude);
        }
    }
    const bool isOpen = moodLeft_ <= 0 && isPieceOnTheWay();
    mouthOpen->setActive(isOpen);
    mouthShut->setActive(!isOpen);
    const bool isShut = moodLeft_ > 0 || isBlinking(clock_, blinkEvery);
    eyes->setSprite(isShut ? eyesShut : eyesOpen);
}

bool DinerLook::isPieceOnTheWay() const {
    const Vec3 mouth = chopsticks->bocca->position();
    for (const Ref<Node>& piece : match->pezziInCampo) {
        // A caught piece hangs from the match's node and is tweened while it flies. Pieces on the
        // plate fail the first test and those waiting at a mouth the second; the distance below
        // leaves out flights to the other side.
        if (!piece || piece->parent().get() != &match->node() || !VelmoTween::IsTweening(piece)) continue;
        if ((piece->position() - mouth).length() < kOnTheWay) return true;
    }
    return false;
}

}  // namespace brenvale::sushi
