/*
 * Every second late frame, lays evenly spaced stamps from the last stamped pose to the present
 * one, blending position, turn and size; `draw` then shows them until the next late frame clears
 * them.
 */
#include "games/paint/Dabs.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace brenvale::paint {
namespace {

constexpr float kSpacing = 0.11F;  // World units.

}  // namespace

Bounds Dabs::bounds() const {
    Bounds box;
    for (const Pose& dab : dabs_) box.include(dab.position, stamp_.size().length() * dab.scale.x);
    return box;
}

void Dabs::draw(DrawList& list, const View& /*view*/) const {
    const Vec2 half = stamp_.size() / 2;
    for (const Pose& dab : dabs_)
        list.addSprite({stamp_, -half, half}, Mat4::trs(dab.position, dab.rotation, dab.scale));
}

void Dabs::onLateFrame() {
    dabs_.clear();
    hasTurn_ = !hasTurn_;
    // `last_` stays put on the idle frame, so the next turn covers the travel of both.
    if (!hasTurn_) return;
    const Pose now = pose();
    // Travel of 0.3 gives 3 dabs, at shares 1/3, 2/3 and 1.
    const int count = roundToInt(travelTo(now) / kSpacing);
    for (int i = 1; i <= count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        dabs_.push_back({lerp(last_.position, now.position, share),
                         slerp(last_.rotation, now.rotation, share), lerp(last_.scale, now.scale, share)});
    }
    // Travel too short for a dab keeps the old pose, so slow movement adds up until it earns one.
    if (count > 0) last_ = now;
}

Dabs::Pose Dabs::pose() const {
    return {node().position(), node().rotation(), node().worldScale()};
}

/// About how far the stamp's ends move, which turning and growing add to.
float Dabs::travelTo(const Pose& next) const {
    // Degrees become radians so that, times half the stamp's width, they give an arc length.
    const float swing = angle(last_.rotation, next.rotation) * kDegToRad * next.scale.x;
    const float growth = std::abs(next.scale.x - last_.scale.x);
    return distance(last_.position, next.position) + (swing + growth) * stamp_.size().x / 2;
}

}  // namespace brenvale::paint
