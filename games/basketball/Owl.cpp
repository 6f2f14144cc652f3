/*
 * Poses an owl from the mood handed to it: show() works out body, wings and eyes afresh from the
 * clock, joy, gloom and the way to the ball, so no pose builds on the last.
 */
#include "games/basketball/Owl.h"

#include <cmath>

#include "app/content/kit/loops.h"
#include "games/basketball/Content.h"

namespace brenvale::basketball {
namespace {

constexpr float kBlinkEvery = 3.7F;
constexpr float kFlinchWithin = 3.6F;
constexpr float kPupilTravel = 0.12F;

}  // namespace

void Owl::show(const Mood& mood) {
    // Breathing; the crowd hops and slumps the whole owl.
    const float stretch = 0.025F * std::sin(3 * mood.clock);
    body->turned(3 * std::sin(2 * mood.clock)).scaled({1 - stretch, 1 + stretch, 1});
    // At rest the wings stand at 6 degrees; a joy of 1 swings them between 56 and 126 (6 + 85 ±
    // 35).
    const float flap = 6 + mood.joy * (85 + 35 * std::sin(26 * mood.clock));
    for (const Ref<Node>& wing : wings) wing->turned(flap * sign(wing->localPosition().x));

    const Sprite look = expression(mood);
    // Other looks go back to the middle, or they would keep the last offset.
    eyes->setSprite(look).node().at(look == art::eyesOpen ? mood.toBall.normalized() * kPupilTravel : Vec2{});
}

// Joy outranks gloom, and either outranks a near ball.
Sprite Owl::expression(const Mood& mood) {
    if (mood.joy > 0) return art::eyesGlad;
    if (mood.gloom > 0) return art::eyesSad;
    const bool flinches = mood.toBall.length() < kFlinchWithin;
    return flinches || isBlinking(mood.clock, kBlinkEvery) ? art::eyesShut : art::eyesOpen;
}

}  // namespace brenvale::basketball
