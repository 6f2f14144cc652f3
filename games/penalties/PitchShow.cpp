/*
 * Draws the shoot-out's reactions by reading the controller every frame, without changing its
 * state. Hints show who may act now, while a new point sets off the net, the stand, the confetti
 * and a glum keeper.
 */
#include "games/penalties/PitchShow.h"

#include <cmath>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "engine/scene/Time.h"

namespace brenvale::penalties {
namespace {

/// How far the hints bob, in world units, and how often, in cycles a second.
constexpr float kBob = 0.35F;
constexpr float kBobRate = 1.6F;
constexpr float kGlumSeconds = 2.2F;
constexpr float kBlinkPeriod = 3.1F;
constexpr float kNetShakeSeconds = 0.6F;
constexpr float kNetShake = 0.25F;
constexpr Vec3 kCrowdJump{0, 0.5F, 0};
constexpr float kCrowdJumpSeconds = 0.35F;

}  // namespace

void PitchShow::onFrame() {
    clock_ += Time::delta();
    showHints();
    for (const Giocatore side : kSides) {
        // Index 0 is red and 1 is blue, as in confetti.
        if (scores_.at(IsRosso(side) ? 0 : 1).hasScored(*match, side)) celebrate(side);
    }
    glum_ = std::max(0.F, glum_ - Time::delta());
    // Glumness outranks blinking. A goal found above shows on the face in this same frame.
    keeperFace->setSprite(glum_ > 0 ? glumFace : isBlinking(clock_, kBlinkPeriod) ? blinkFace : calmFace);
}

void PitchShow::showHints() {
    const ControllerRigori& rigori = *match;
    const float bob = kBob * std::sin(clock_ * kBobRate * 2 * kPi);
    const Giocatore shooter = rigori.turno;
    const Giocatore keeper = Inverso(shooter);

    const bool mayShoot = rigori.canTap && !rigori.pallaLanciata && !rigori.GiocaCPU(shooter);
    shotHint->node().setActive(mayShoot);
    shotHint->setColor(colorOf(shooter));
    shotHint->node().setLocalPosition(shotHint->node().localPosition().withY(bob));

    // Unlike the shot hint, this one stays while the ball flies, since the keeper may still dive.
    const bool mayDive = rigori.canTap && !rigori.isDiving && !rigori.GiocaCPU(keeper);
    for (const Ref<SpriteRenderer>& hint : diveHints) {
        hint->node().setActive(mayDive);
        hint->setColor(colorOf(keeper));
        const float out = hint->flipX() ? -1.F : 1.F;
        // The absolute value keeps the hints between 2.6 and 2.95 units out, and a flipped sprite
        // goes to the left.
        hint->node().setLocalPosition(hint->node().localPosition().withX(out * (std::abs(bob) + 2.6F)));
    }
}

void PitchShow::celebrate(Giocatore scorer) {
    VelmoTween::Shake(net, kNetShakeSeconds, kNetShake);
    VelmoTween::Salta(stand, kCrowdJump, kCrowdJumpSeconds);
    confetti.at(IsRosso(scorer) ? 0 : 1)->play();
    // Restarts the time instead of adding to it.
    glum_ = kGlumSeconds;
}

}  // namespace brenvale::penalties
