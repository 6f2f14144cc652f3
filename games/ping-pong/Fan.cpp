/*
 * Poses one animal of the crowd from the mood it is handed: the gaze first, then the head and face
 * from that gaze, then the breathing and the flag.
 */
#include "games/ping-pong/Fan.h"

#include <cmath>

#include "app/content/kit/loops.h"
#include "games/ping-pong/Content.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kBlinkEvery = 3.3F;
constexpr float kDuckWithin = 3;
constexpr float kGazeRate = 12;
constexpr float kHeadShift = 0.1F;
constexpr float kFaceShift = 0.17F;

}  // namespace

void Fan::show(const Mood& mood) {
    const auto [clock, joy, gloom, toBall] = mood;
    const bool ducking = toBall.length() < kDuckWithin;
    // The gaze eases towards its target instead of jumping, and ducking or gloom turns it down
    // whatever the ball does.
    gaze_ = lerp(gaze_, ducking || gloom > 0 ? Vec2{0, -1} : toBall.normalized(), kGazeRate * Time::delta());
    // The tilt is nil when the gaze runs along either axis and greatest on a diagonal, where 14 *
    // 0.7 * 0.7 gives about 7 degrees.
    head->at(neck_ + Vec3(gaze_ * kHeadShift)).turned(14 * gaze_.x * gaze_.y);
    face->setSprite(expression(mood, ducking)).node().at(gaze_ * kFaceShift);

    // Breathing; the crowd hops and slumps the whole fan.
    const float stretch = 0.02F * std::sin(3 * clock);
    body->scaled({1 - stretch, 1 + stretch, 1});
    flag->turned(5 * std::sin(2 * clock) + 24 * joy * std::sin(20 * clock) + 50 * gloom);
}

Sprite Fan::expression(const Mood& mood, bool ducking) {
    if (mood.joy > 0) return art::faceCheer;
    if (mood.gloom > 0) return art::faceSulk;
    return ducking || isBlinking(mood.clock, kBlinkEvery) ? art::faceShut : art::faceWatch;
}

}  // namespace brenvale::ping_pong
