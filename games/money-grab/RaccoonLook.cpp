#include "games/money-grab/RaccoonLook.h"

#include <algorithm>
#include <limits>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "engine/render/SpriteRenderer.h"
#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/Trascinabile.h"

namespace brenvale::money_grab {
namespace {

/// Seconds that a grin or a gasp lasts.
constexpr float kMoodSeconds = 0.7F;
/// The jump of a grin, and the flinch of a gasp: seconds and world units.
constexpr Vec3 kGrinJump{1.12F, 1.12F, 1};
constexpr float kGrinSeconds = 0.3F;
constexpr float kFlinchSeconds = 0.35F;
constexpr float kFlinchMagnitude = 0.08F;
/// World units that the pupils move from the middle of the eyes, toward what they look at.
constexpr float kLookReach = 0.06F;
/// A share of the way to where they look, per second.
constexpr float kLookRate = 8;

}  // namespace

void RaccoonLook::onFirstFrame() {
    pupilsHome_ = pupils->localPosition();
    headHome_ = head->localPosition();
    own_.gained(*match, side);
    rival_.gained(*match, Inverso(side));
}

void RaccoonLook::onFrame() {
    const float dt = Time::delta();
    clock_ += dt;
    grinLeft_ -= dt;
    gaspLeft_ -= dt;
    if (own_.gained(*match, side) > 0) {
        grinLeft_ = kMoodSeconds;
        gaspLeft_ = 0;
        VelmoTween::Punch(head, kGrinJump, kGrinSeconds);
    }
    if (rival_.gained(*match, Inverso(side)) > 0) {
        gaspLeft_ = kMoodSeconds;
        grinLeft_ = 0;
        VelmoTween::Shake(head, kFlinchSeconds, kFlinchMagnitude, headHome_);
    }
    const bool grins = grinLeft_ > 0 || (match->vinto && match->GetPunteggioGiocatore(side) >=
                                                             match->GetPunteggioGiocatore(Inverso(side)));
    const bool gasps = !grins && (gaspLeft_ > 0 || match->vinto);
    mouthGrin->setActive(grins);
    mouthGasp->setActive(gasps);
    mouthSmile->setActive(!grins && !gasps);

    // Eyes squeezed shut in a grin, and in a blink.
    const bool shut = grins || isBlinking(clock_, blinkEvery);
    eyes->setSprite(shut ? eyesShut : eyesOpen);
    pupils->setActive(!shut);
    Vec3 goal = pupilsHome_;
    Vec3 money;
    if (nearestMoney(money)) {
        const Vec3 way = head->toLocal(money) - pupilsHome_;
        if (way.length() > 0) goal = pupilsHome_ + way.normalized() * kLookReach;
    }
    pupils->setLocalPosition(lerp(pupils->localPosition(), goal, std::min(1.F, dt * kLookRate)));
}

bool RaccoonLook::nearestMoney(Vec3& point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Node>& piece : match->containerSoldi->children()) {
        const Ref<Trascinabile> soldo = piece->get<Trascinabile>();
        if (!soldo || !piece->isActive() || soldo->inCassaforte) continue;
        const float away = (piece->position() - head->position()).length();
        if (away < nearest) {
            nearest = away;
            point = piece->position();
        }
    }
    return nearest < std::numeric_limits<float>::max();
}

}  // namespace brenvale::money_grab
