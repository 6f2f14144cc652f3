/*
 * Places the aiming marks each late frame from the ends of the controller's two lines, then looks
 * for a ball at the end of the aiming line to show the arrow and the foul cross.
 */
#include "games/pool/AimGuide.h"

#include "games/pool/layout.h"

namespace brenvale::pool {

void AimGuide::onLateFrame() {
    const Vec2 end = match->traiettoria->point(1).xy();
    ghost->setPosition(end);
    handle->setPosition(match->freccia->point(1));
    const Ref<Body2D> struck = ballTouching(end);
    arrow->setActive(static_cast<bool>(struck));
    cross->setActive(struck && match->IsFalloColpire(struck->node().get<TagPallaBiliardo>()->tipoPalla));
    if (struck) arrow->setPosition(struck->position()).setUp(struck->position() - end);
}

Ref<Body2D> AimGuide::ballTouching(Vec2 centre) const {
    Ref<Body2D> nearest;
    // Touching balls are two radii apart; the extra 0.05 forgives small gaps.
    float least = 2.05F * kBallRadius;
    for (const Ref<Body2D> ball : match->listaPalle) {
        const float gap = distance(ball->position(), centre);
        // Potted balls are kinematic, so they are skipped.
        if (ball == match->pallaBiancaRigidbody || !ball->isDynamic() || gap >= least) continue;
        nearest = ball;
        least = gap;
    }
    return nearest;
}

}  // namespace brenvale::pool
