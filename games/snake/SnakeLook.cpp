#include "games/snake/SnakeLook.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "games/snake/ControllerSnake.h"

namespace brenvale::snake {
namespace {

// The body's wave: world units either way, radians a second, and radians from one piece to the next.
constexpr float kSway = 0.11F;
constexpr float kWaveRate = 7;
constexpr float kWaveStep = 0.9F;
/// Farther apart than this, a piece and the one before it lie across a wrap, and keep their old turn.
constexpr float kWrapGap = 3;
/// The last pieces, from the tip of the tail forward.
constexpr float kTaper[] = {0.7F, 0.83F, 0.93F};

// The tongue: seconds between flicks, and how long one lasts.
constexpr float kFlickPeriod = 1.9F;
constexpr float kFlickSeconds = 0.3F;
// A gulp: the head swells to this and back in that many seconds.
constexpr float kGulpScale = 1.16F;
constexpr float kGulpSeconds = 0.25F;

// The fly: seconds of its approach, where it sets off from, in world units and degrees off the heading, and
// where the mouth is ahead of the head's middle.
constexpr float kFlySeconds = 0.5F;
constexpr float kFlyFrom = 3.4F;
constexpr float kFlyAngle = 60;
constexpr float kMouth = 1;
constexpr float kFlyWobble = 0.25F;
constexpr float kWingBeat = 70;
/// The fly's size over its picture's.
constexpr float kFlySize = 1.8F;

float degreesOf(Vec2 up) {
    return std::atan2(-up.x, up.y) * kRadToDeg;
}

float alphaOf(const SpriteRenderer& sprite) {
    return sprite.color().a;
}

}  // namespace

void SnakeLook::onLateFrame() {
    if (snake->controllerLivello->canTap) clock_ += Time::delta();
    Corpo(clock_);
    Testa(clock_);
    Mosca();
}

void SnakeLook::Corpo(float clock) const {
    const auto& pieces = snake->listaPezziAggiunti;
    const std::size_t n = pieces.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Node& ahead = i == 0 ? snake->node() : *pieces[i - 1];
        Node& skin = *pieces[i]->getBelow<SpriteRenderer>(Search::IncludeInactive)->node().parent();
        const Vec2 toward = (ahead.position() - pieces[i]->position()).xy();
        const float length = toward.length();
        if (length > kTinyLength && length < kWrapGap) {
            const Vec2 up = toward / length;
            const float sway = kSway * std::min(1.F, static_cast<float>(i + 1) / 3);
            const float wave = std::sin(clock * kWaveRate - static_cast<float>(i) * kWaveStep);
            skin.setLocalPosition(Vec3(perpendicular(up) * sway * wave)).setLocalEuler({0, 0, degreesOf(up)});
        }
        const std::size_t fromTip = n - 1 - i;
        skin.scaled(fromTip < std::size(kTaper) ? kTaper[fromTip] : 1);
    }
}

void SnakeLook::Testa(float clock) {
    SpriteRenderer& head = *snake->testa;
    head.setSprite(isBlinking(clock + periodoBattito / 2, periodoBattito) ? occhiChiusi : occhiAperti);
    const float flick = repeat(clock, kFlickPeriod);
    const float out = flick < kFlickSeconds ? std::sin(flick / kFlickSeconds * kPi) : 0;
    lingua->node().setActive(out > 0 && alphaOf(head) > 0.5F);
    lingua->node().setLocalScale({1, out, 1});

    const std::size_t grown = snake->listaPezziAggiunti.size();
    if (grown > pezzi_) VelmoTween::Punch(head.node(), kGulpScale, 1, kGulpSeconds);
    pezzi_ = grown;
}

void SnakeLook::Mosca() const {
    const float progress =
        (snake->timerNuovoPezzo - (snake->sogliaSecondiNuovoPezzo - kFlySeconds)) / kFlySeconds;
    const bool flying =
        snake->controllerLivello->canTap && progress >= 0 && progress < 1 && alphaOf(*snake->testa) > 0.5F;
    mosca->node().setActive(flying);
    if (!flying) return;
    const Node& head = snake->node();
    const Vec2 up = head.up().xy();
    const float side = snake->listaPezziAggiunti.size() % 2 == 0 ? 1.F : -1.F;
    const Vec2 mouth = head.position().xy() + up * kMouth;
    const Vec2 from = head.position().xy() + rotated(up, side * kFlyAngle) * kFlyFrom;
    const float eased = progress * progress * (3 - 2 * progress);
    const Vec2 way = (mouth - from).normalized();
    const Vec2 wobble = perpendicular(way) * kFlyWobble * std::sin(progress * kPi * 3);
    mosca->node()
        .setPosition(Vec3(lerp(from, mouth, eased) + wobble))
        .setEuler({0, 0, degreesOf(way)})
        .setLocalScale(Vec3{0.8F + 0.2F * std::abs(std::sin(progress * kWingBeat)), 1, 1} * kFlySize);
}

}  // namespace brenvale::snake
