/*
 * Animates a piece each frame from the state of the match, without changing that state.
 * onLateFrame works out whether the piece is picked or in danger, then passes control to the
 * costume, blink, gaze and motion steps. Landings and promotions are noticed by comparing with
 * values kept from the frame before. All timing runs on age_, which only grows.
 */
#include "games/chess/PieceLook.h"

#include <algorithm>
#include <cmath>

#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {
namespace {

constexpr float kBlinkSeconds = 0.12F;
constexpr float kShutEyeHeight = 0.15F;
constexpr Vec2 kBlinkGap{2, 7};
constexpr float kPupilReach = 0.022F;
constexpr float kLiftedScale = 1.15F;
constexpr float kLiftSpeed = 2;
/// Towards the camera, so that a gliding piece passes over the others.
constexpr float kLiftedDepth = -0.5F;

struct Sway {
    float degrees;
    float radiansPerSecond;
};
constexpr Sway kDance{7, 9};
constexpr Sway kTremble{3.5F, 42};

}  // namespace

void PieceLook::onEnable() {
    lastPosition_ = node().position();
    // Seeding by place among the siblings gives neighbours different blink times.
    random_.seed(static_cast<std::uint64_t>(node().siblingIndex()));
    nextBlink_ = age_ + random_.range(1.F, kBlinkGap.y);
}

void PieceLook::onLateFrame() {
    // Until Inizializza has run there is no match to read.
    if (!piece->controller) return;
    age_ += Time::delta();
    const bool isPicked = piece->controller->pezzoSelezionato == piece;
    const bool isAfraid = isInDanger();
    spotlight->setActive(isPicked);
    mouth->setSprite(isAfraid ? gasp : smile);
    dress();
    blink();
    watch();
    move(isPicked, isAfraid);
}

void PieceLook::dress() {
    const bool hasChanged = std::exchange(dressedAs_, piece->tipoPezzo) != piece->tipoPezzo;
    // Setting up a pooled piece can change its kind too, but maiMosso is true then, so only a
    // promotion sets off the stars.
    if (hasChanged && !piece->maiMosso) promotionStars->play();

    const Costume& costume = costumes.at(static_cast<std::size_t>(dressedAs_));
    trim->setSprite(costume.trim);
    mouth->setEnabled(costume.showsMouth);
    if (face->localPosition().xy() != costume.eyes) face->setLocalPosition(costume.eyes);
    for (const Ref<SpriteRenderer> part : {trim, eyes, pupils, mouth})
        part->setOrder(piece->spriteRenderer->order());
}

void PieceLook::blink() {
    if (age_ < nextBlink_) return;
    const bool isOver = age_ > nextBlink_ + kBlinkSeconds;
    eyes->node().setLocalScale({1, isOver ? 1 : kShutEyeHeight, 1});
    // With nextBlink_ at 5 the eyes are shut until about 5.12, then open, and the next blink is 2
    // to 7 seconds away.
    if (isOver) nextBlink_ = age_ + random_.range(kBlinkGap.x, kBlinkGap.y);
}

void PieceLook::watch() {
    const Ref<PezzoScacchi> star = piece->controller->pezzoMosso;
    if (!star) return;
    const Vec2 towards = (star->node().position() - node().position()).xy().normalized();
    // The direction is projected on the face's own axes because the piece may be turned. Upside
    // down, a star on the right gives a local x of -1, which still shows as right.
    const Vec2 look{dot(towards, face->right().xy()), dot(towards, face->up().xy())};
    pupils->node().setLocalPosition(look * kPupilReach);
}

void PieceLook::move(bool isPicked, bool isAfraid) {
    const bool isGliding = std::exchange(lastPosition_, node().position()) != node().position();
    // Dust plays only on the first still frame after a glide.
    if (std::exchange(wasGliding_, isGliding) && !isGliding) dust->play();

    const bool isLifted = isPicked || isGliding;
    const float size =
        moveTowards(body->localScale().x, isLifted ? kLiftedScale : 1, kLiftSpeed * Time::delta());
    // Being picked wins over fear. The empty Sway has no amplitude, so the body stands upright.
    const Sway sway = isPicked ? kDance : isAfraid ? kTremble : Sway{};
    body->at({0, 0, isLifted ? kLiftedDepth : 0})
        .scaled(size)
        .turned(sway.degrees * std::sin(age_ * sway.radiansPerSecond));
}

bool PieceLook::isInDanger() const {
    const ControllerScacchi& match = *piece->controller;
    const bool isTaken = piece->casella->pezzoSopra != piece;
    // Move lists leave out squares held by the mover's own side, so a highlighted square under
    // this piece means that it can be captured.
    const bool isTarget =
        match.pedinaInMano && std::ranges::count(match.listaCaselleEvidenziate, piece->casella) > 0;
    // Depth is left out of the comparison, but x and y must match exactly.
    const bool isWarned = match.avvertimentoScacco->isPlaying() &&
                          match.avvertimentoScacco->node().position().xy() == node().position().xy();
    return isTaken || isTarget || isWarned;
}

}  // namespace brenvale::chess
