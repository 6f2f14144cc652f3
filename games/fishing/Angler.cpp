/*
 * Animates the cat from its rod's state without changing the rules. Once a frame it moves to the
 * rod's tip, turns the crank, looks for a new score, picks a face, and eases its lean and the
 * pole's bow towards the stance of the moment. It works in the late step, so it follows a tip
 * already moved in that frame's ordinary step.
 */
#include "games/fishing/Angler.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/loops.h"
#include "games/fishing/Content.h"
#include "games/fishing/layout.h"

namespace brenvale::fishing {
namespace {

constexpr float kJoySeconds = 0.7F;
constexpr float kHopHeight = 0.35F;
constexpr float kBlinkEvery = 3.1F;
constexpr float kCrankSpeed = -900;  // Degrees a second.
constexpr float kEaseRate = 14;
constexpr float kTrottingSpeed = 3;
constexpr int kPolePoints = 10;

/// How the cat holds itself: degrees of lean away from the rod, and how far the pole bows.
struct Stance {
    float lean = 0;
    float bend = 0;
};
constexpr Stance kResting{0, 0.12F};
constexpr Stance kCasting{-12, -0.5F};
constexpr Stance kWinding{9, 0.6F};

}  // namespace

void Angler::onLateFrame() {
    // A frame without time, as in a pause, would divide by zero in the walking speed.
    if (Time::delta() <= 0) return;
    clock_ += Time::delta();
    // Measured as the gap to the tip, so it must be taken before the cat moves there.
    const float walkingSpeed = distance(node().position(), rod->Punta()) / Time::delta();
    node().setPosition(rod->Punta());
    if (isWinding()) crank->rotateLocal({0, 0, kCrankSpeed * Time::delta()});
    noticeCatch();
    face->setSprite(expression());

    const Stance stance = rod->isLanciando ? kCasting : isWinding() ? kWinding : kResting;
    // At 60 frames a second each step closes about 23% of the gap.
    lean_ = lerp(lean_, stance.lean, kEaseRate * Time::delta());
    bend_ = lerp(bend_, stance.bend, kEaseRate * Time::delta());
    pose(walkingSpeed);
    bendPole();
}

/// The computer's rod counts as reeling even when its hook is home.
bool Angler::isWinding() const {
    // The absolute value lets one test serve both ends of the field.
    const bool isHome = std::abs(rod->amo->position().y) >= kRestLine;
    return rod->isRitirando && !isHome && !rod->isLanciando && !rod->isShocking;
}

void Angler::noticeCatch() {
    // Joy runs down before the score is checked, so a new catch starts again at the full time.
    joyLeft_ = moveTowards(joyLeft_, 0, Time::delta());
    if (!score_.hasScored(*rod->controller, rod->giocatore)) return;
    joyLeft_ = kJoySeconds;
    cheer->play();
    Play(sound::landed);
}

Sprite Angler::expression() const {
    // The order is the priority: a shock hides joy, and joy hides the effort of reeling.
    if (rod->isShocking) return art::faceShocked;
    if (joyLeft_ > 0) return art::faceHappy;
    if (isWinding()) return art::faceKeen;
    return isBlinking(clock_, kBlinkEvery) ? art::faceBlink : art::faceCalm;
}

void Angler::pose(float walkingSpeed) {
    // The waddle grows with speed up to 7 degrees: at 1.5 units a second it swings 3.5.
    const float waddle = 7 * clamp01(walkingSpeed / kTrottingSpeed) * std::sin(clock_ * 22);
    const float jitter = rod->isShocking ? 7 * std::sin(clock_ * 70) : 0;
    const float breath = 0.015F * std::sin(clock_ * 3);
    // The joy time spans one full sine wave, whose absolute value makes two hops. The height is
    // zero at 0.7, 0.35 and 0 s, so the cat begins and ends on its feet.
    const float hop = kHopHeight * std::abs(std::sin(2 * kPi * joyLeft_ / kJoySeconds));
    body->turned(lean_ + waddle + jitter).scaled({1 - breath, 1 + breath, 1}).at({0, hop});
}

void Angler::bendPole() {
    const float quiver = isWinding() ? 0.04F * std::sin(clock_ * 30) : 0;
    // The curve runs from the grip to the tip at the node's origin. A positive bend bows it left,
    // and the negative one of a cast bows it right.
    CurvaBezier curve(kGrip, kGrip * 0.65F, kGrip * 0.15F + Vec3::left() * (bend_ + quiver), {});
    for (const Ref<LineRenderer>& line : pole) {
        curve.Disegna(line, kPolePoints);
        line->setPointCount(kPolePoints + 1);  // The last point is the tip, at the origin.
    }
}

}  // namespace brenvale::fishing
