/*
 * Animates an archer from the state of its bow and match. Each frame it updates the mood left by
 * the latest point, picks a face and moves the head; the late frame then redraws the arms through
 * the current hands and shoulders.
 */
#include "games/archery/ArcherLook.h"

#include <cmath>

#include "app/content/kit/loops.h"

namespace brenvale::archery {
namespace {

constexpr float kMoodSeconds = 1.3F;
constexpr float kHopHeight = 0.18F;
constexpr float kHopsPerSecond = 2.2F;
constexpr float kBreathSeconds = 2.6F;
constexpr float kBreathShare = 0.02F;
/// The draw past which the archer screws up an eye.
constexpr float kAimingDraw = 0.25F;
/// The computer draws no string, so it squints for this long before it shoots.
constexpr float kAimingSeconds = 0.6F;

}  // namespace

void ArcherLook::onFrame() {
    clock_ += Time::delta();
    const ControllerArchery& match = *bow->controller;
    const Giocatore side = bow->giocatore;
    const bool scored = own_.hasScored(match, side);
    // The rival's watch is asked first because a true scored would skip it. If both sides score in
    // one frame, the archer is glad.
    if (rival_.hasScored(match, Inverso(side)) || scored) {
        moodLeft_ = kMoodSeconds;
        isGlad_ = scored;
    }
    moodLeft_ = std::max(0.F, moodLeft_ - Time::delta());

    face->setSprite(expression());
    const float hop = isGlad_ && moodLeft_ > 0 ? std::abs(std::sin(kPi * kHopsPerSecond * clock_)) : 0;
    // The head grows taller by up to 2% as it narrows by as much, then the reverse.
    const float breath = kBreathShare * std::sin(2 * kPi * clock_ / kBreathSeconds);
    head->at({0, hop * kHopHeight}).scaled({1 - breath, 1 + breath, 1});
}

void ArcherLook::onLateFrame() {
    const std::vector points{hands[0]->position(), shoulders[0]->position(), shoulders[1]->position(),
                             hands[1]->position()};
    outline->setPoints(points);
    sleeve->setPoints(points);
}

// A mood outranks aiming, and aiming outranks blinking. The computer's squint lasts past the end
// of its cooldown, until the arrow leaves.
Sprite ArcherLook::expression() const {
    if (moodLeft_ > 0) return isGlad_ ? faces.glad : faces.glum;
    const bool isComputerAiming = bow->CPU && bow->frecciaIncoccata && bow->timerCooldownCPU < kAimingSeconds;
    if (bow->caricamento > kAimingDraw || isComputerAiming) return faces.aiming;
    return isBlinking(clock_, blinkEvery) ? faces.blinking : faces.calm;
}

}  // namespace brenvale::archery
