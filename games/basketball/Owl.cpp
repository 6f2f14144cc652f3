#include "games/basketball/Owl.h"

#include <cmath>

#include "app/content/kit/loops.h"
#include "games/basketball/Content.h"

namespace brenvale::basketball {
namespace {

constexpr float kMoodSeconds = 1.7F;
constexpr float kBlinkEvery = 3.7F;
constexpr float kFlinchWithin = 3.6F;
constexpr float kPupilTravel = 0.12F;
constexpr float kHopHeight = 0.55F;

}  // namespace

Owl::Owl() : Spectator(kMoodSeconds) {}

void Owl::show(const Mood& mood) {
    const float stretch = 0.025F * std::sin(3 * mood.clock) - 0.12F * mood.gloom;
    body->at({0, mood.joy * kHopHeight * std::abs(std::sin(9 * mood.clock))})
        .turned(3 * std::sin(2 * mood.clock))
        .scaled({1 - stretch, 1 + stretch, 1});
    const float flap = 6 + mood.joy * (85 + 35 * std::sin(26 * mood.clock));
    for (const Ref<Node>& wing : wings) wing->turned(flap * sign(wing->localPosition().x));

    const Sprite look = expression(mood);
    eyes->setSprite(look).node().at(look == art::eyesOpen ? mood.toBall.normalized() * kPupilTravel : Vec2{});
}

Sprite Owl::expression(const Mood& mood) {
    if (mood.joy > 0) return art::eyesGlad;
    if (mood.gloom > 0) return art::eyesSad;
    const bool flinches = mood.toBall.length() < kFlinchWithin;
    return flinches || isBlinking(mood.clock, kBlinkEvery) ? art::eyesShut : art::eyesOpen;
}

}  // namespace brenvale::basketball
