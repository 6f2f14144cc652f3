/*
 * Waits a frame, then sets the box to 0.4 of the width and 0.5 of the height between the markers:
 * 10 by 6 gives 4 by 3.
 */
#include "games/tanks/ResizeCollider.h"

namespace brenvale::tanks {
namespace {

constexpr float kShareOfWidth = 0.4F;
constexpr float kShareOfHeight = 0.5F;

}  // namespace

Routine ResizeCollider::Ridimensiona() const {
    co_await nextFrame();
    const Vec3 upperLeft = verticeAltoSinistra->position();
    const Vec3 lowerRight = verticeBassoDestra->position();
    boxCollider->setSize(
        {(lowerRight.x - upperLeft.x) * kShareOfWidth, (upperLeft.y - lowerRight.y) * kShareOfHeight, 0});
}

}  // namespace brenvale::tanks
