/*
 * Turns the mood that feel() reports into a face and a posture, once a late frame. onEnable sets
 * the starting position and the first blink; after that each frame advances one clock, age_, from
 * which both the blink and the sway are timed. A frame without a mood leaves early, so that clock
 * stops and the piece holds its pose.
 */
#include "app/content/kit/BoardPieceLook.h"

#include <cmath>
#include <utility>

#include "engine/scene/Node.h"

namespace brenvale {
namespace {

constexpr float kBlinkSeconds = 0.12F;
constexpr float kShutEyeHeight = 0.15F;
/// Seconds between blinks, the shortest and the longest.
constexpr Vec2 kBlinkGap{2, 7};
/// Scale a second.
constexpr float kLiftSpeed = 2;
/// Towards the camera, so that a gliding piece passes over the others.
constexpr float kLiftedDepth = -0.5F;

}  // namespace

void BoardPieceLook::onEnable() {
    lastPosition_ = node().position();
    // Seeding by sibling index gives the pieces under one parent separate blink sequences.
    random_.seed(static_cast<std::uint64_t>(node().siblingIndex()));
    nextBlink_ = age_ + random_.range(1.F, kBlinkGap.y);
}

void BoardPieceLook::onLateFrame() {
    const std::optional<Mood> mood = feel();
    if (!mood) return;
    age_ += Time::delta();
    mouth->setSprite(mood->isAfraid ? gasp : smile);
    blink();
    watch(mood->star);
    move(mood->isPicked, mood->isAfraid);
}

void BoardPieceLook::blink() {
    if (age_ < nextBlink_) return;
    const bool isOver = age_ > nextBlink_ + kBlinkSeconds;
    eyes->setLocalScale({1, isOver ? 1 : kShutEyeHeight, 1});
    if (isOver) nextBlink_ = age_ + random_.range(kBlinkGap.x, kBlinkGap.y);
}

void BoardPieceLook::watch(const Node* star) {
    if (star == nullptr) {
        pupils->setLocalPosition({});
        return;
    }
    const Vec2 towards = (star->position() - node().position()).xy().normalized();
    // The direction is measured on the face's own axes, so the pupils point at the star even when
    // the piece is turned.
    const Vec2 look{dot(towards, face->right().xy()), dot(towards, face->up().xy())};
    pupils->setLocalPosition(look * pupilReach);
}

void BoardPieceLook::move(bool isPicked, bool isAfraid) {
    const bool isGliding = std::exchange(lastPosition_, node().position()) != node().position();
    // Dust rises only in the frame where movement stops, not while the piece rests.
    if (std::exchange(wasGliding_, isGliding) && !isGliding) dust->play();

    const bool isLifted = isPicked || isGliding;
    const float size =
        moveTowards(body->localScale().x, isLifted ? liftedScale : 1, kLiftSpeed * Time::delta());
    const Sway sway = isPicked ? pickedSway : isAfraid ? afraidSway : Sway{};
    body->at({0, 0, isLifted ? kLiftedDepth : 0})
        .scaled(size)
        .turned(sway.degrees * std::sin(age_ * sway.radiansPerSecond));
}

}  // namespace brenvale
