/*
 * Animates one animal from the ball's place and a mood timer. reactToPoint starts the timer and
 * notes whether the point pleased the animal; each late frame runs it down, then poses the gaze,
 * head, face, body and flag. The ball's place is taken in the animal's own space, so the pose
 * holds whichever way the animal is turned.
 */
#include "games/ping-pong/Spectator.h"

#include <cmath>

#include "games/ping-pong/Content.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kMoodSeconds = 1.4F;
constexpr float kBlinkEvery = 3.3F;
constexpr float kBlinkSeconds = 0.12F;
constexpr float kDuckWithin = 3;
constexpr float kGazeRate = 12;
constexpr float kHeadShift = 0.1F;
constexpr float kFaceShift = 0.17F;
constexpr float kHopHeight = 0.5F;

}  // namespace

void Spectator::reactToPoint(Giocatore scorer) {
    pleased_ = scorer == favourite;
    moodSecondsLeft_ = kMoodSeconds;
}

void Spectator::onLateFrame() {
    moodSecondsLeft_ = moveTowards(moodSecondsLeft_, 0, Time::delta());
    const float clock = static_cast<float>(Time::now()) + phase;
    // Full until the last quarter of a second, then fading: 0.1 s left gives 0.4.
    const float mood = clamp01(4 * moodSecondsLeft_);
    const float joy = pleased_ ? mood : 0;
    // Joy is either the whole mood or nothing, so the two never mix.
    const float gloom = mood - joy;

    const Vec2 toBall = node().toLocal(ball->position()).xy();
    const bool ducking = toBall.length() < kDuckWithin;
    gaze_ = lerp(gaze_, ducking || gloom > 0 ? Vec2{0, -1} : toBall.normalized(), kGazeRate * Time::delta());
    head->at(neck_ + Vec3(gaze_ * kHeadShift)).turned(14 * gaze_.x * gaze_.y);
    face->setSprite(expression(clock, ducking)).node().at(gaze_ * kFaceShift);

    const float stretch = 0.02F * std::sin(3 * clock) - 0.08F * gloom;
    // The absolute value keeps each hop above the seat.
    body->at({0, joy * kHopHeight * std::abs(std::sin(10 * clock))}).scaled({1 - stretch, 1 + stretch, 1});
    flag->turned(5 * std::sin(2 * clock) + 24 * joy * std::sin(20 * clock) + 50 * gloom);
}

Sprite Spectator::expression(float clock, bool ducking) const {
    if (moodSecondsLeft_ > 0) return pleased_ ? art::faceCheer : art::faceSulk;
    // The eyes shut for the first 0.12 s of each 3.3 s; the phase in the clock staggers this
    // between neighbours.
    return ducking || repeat(clock, kBlinkEvery) < kBlinkSeconds ? art::faceShut : art::faceWatch;
}

}  // namespace brenvale::ping_pong
