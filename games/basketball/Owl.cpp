#include "games/basketball/Owl.h"

#include <cmath>

#include "games/basketball/Content.h"

namespace brenvale::basketball {
namespace {

constexpr float kMoodSeconds = 1.7F;
constexpr float kBlinkEvery = 3.7F;
constexpr float kBlinkSeconds = 0.13F;
constexpr float kFlinchWithin = 3.6F;
constexpr float kPupilTravel = 0.12F;
constexpr float kHopHeight = 0.55F;

}  // namespace

void Owl::reactToBasket(Giocatore scorer) {
    pleased_ = scorer == favourite;
    moodSecondsLeft_ = kMoodSeconds;
}

void Owl::onLateFrame() {
    moodSecondsLeft_ = moveTowards(moodSecondsLeft_, 0, Time::delta());
    const float clock = static_cast<float>(Time::now()) + phase;
    const float mood = clamp01(4 * moodSecondsLeft_);
    const float joy = pleased_ ? mood : 0;
    const float stretch = 0.025F * std::sin(3 * clock) - 0.12F * (mood - joy);
    body->at({0, joy * kHopHeight * std::abs(std::sin(9 * clock))})
        .turned(3 * std::sin(2 * clock))
        .scaled({1 - stretch, 1 + stretch, 1});
    const float flap = 6 + joy * (85 + 35 * std::sin(26 * clock));
    for (const Ref<Node>& wing : wings) wing->turned(flap * sign(wing->localPosition().x));
    look(clock);
}

void Owl::look(float clock) {
    const Vec2 toBall = node().toLocal(ball->position()).xy();
    Sprite expression = art::eyesOpen;
    if (moodSecondsLeft_ > 0)
        expression = pleased_ ? art::eyesGlad : art::eyesSad;
    else if (toBall.length() < kFlinchWithin || repeat(clock, kBlinkEvery) < kBlinkSeconds)
        expression = art::eyesShut;
    eyes->setSprite(expression)
        .node()
        .at(expression == art::eyesOpen ? toBall.normalized() * kPupilTravel : Vec2{});
}

}  // namespace brenvale::basketball
