/*
 * Animates a piece by comparing the match with what it saw a frame earlier. Each late frame it
 * picks the expression, fires particles on changes, then blinks, aims the pupils and poses the
 * body. It is told of no events: crowning, capture and landing are all inferred from remembered
 * values, so those must be updated every frame.
 */
#include "games/checkers/PieceLook.h"

#include <algorithm>
#include <cmath>

#include "games/checkers/ControllerDama.h"

namespace brenvale::checkers {
namespace {

constexpr float kBlinkSeconds = 0.12F;
constexpr float kShutEyeHeight = 0.15F;
/// Seconds between blinks, the shortest and the longest.
constexpr Vec2 kBlinkGap{2, 7};
constexpr float kPupilReach = 0.025F;
constexpr float kLiftedScale = 1.14F;
/// Scale a second.
constexpr float kLiftSpeed = 2;
/// Towards the camera, so that a gliding piece passes over the others.
constexpr float kLiftedDepth = -0.5F;

// A sine rocking: the widest angle, and how fast its phase runs. At 8 radians a second a full
// swing takes about 0.79 seconds, at 44 about 0.14.
struct Sway {
    float degrees;
    float radiansPerSecond;
};
constexpr Sway kBob{8, 8};
constexpr Sway kTremble{4, 44};

}  // namespace

// Takes the present position as the last one, so that a change of place made while disabled is not
// read as a glide. Seeding by sibling index keeps pieces from blinking in step.
void PieceLook::onEnable() {
    lastPosition_ = node().position();
    wasKing_ = wasTaken_ = false;
    random_.seed(static_cast<std::uint64_t>(node().siblingIndex()));
    nextBlink_ = age_ + random_.range(1.F, kBlinkGap.y);
}

void PieceLook::onLateFrame() {
    if (!piece->controller) return;
    const ControllerDama& match = *piece->controller;
    age_ += Time::delta();
    const bool isPicked =
        match.pezzoSelezionato == piece && (match.statoDelGioco == StatoDelGioco::PedinaInMano ||
                                            match.statoDelGioco == StatoDelGioco::SceltaCatena);
    const bool isAfraid = isInDanger();
    mouth->setSprite(isAfraid ? gasp : smile);
    face->setLocalEuler({0, 0, IsRosso(piece->giocatore) ? 0.F : 180.F});
    // The exchange stores the new value and returns the old, so the stars fly only on the frame
    // when a man becomes a king.
    if (std::exchange(wasKing_, piece->isKing) != piece->isKing && piece->isKing) crowningStars->play();
    const bool isTaken = piece->controller->PrendiCasella(*piece) == nullptr;
    if (!std::exchange(wasTaken_, isTaken) && isTaken) dust->play();
    blink();
    watch(match.pezzoSelezionato.get());
    move(isPicked, isAfraid);
}

// Shuts the eyes once the time comes, holds them for `kBlinkSeconds`, then opens them and draws
// the next time.
void PieceLook::blink() {
    if (age_ < nextBlink_) return;
    const bool isOver = age_ > nextBlink_ + kBlinkSeconds;
    eyes->setLocalScale({1, isOver ? 1 : kShutEyeHeight, 1});
    if (isOver) nextBlink_ = age_ + random_.range(kBlinkGap.x, kBlinkGap.y);
}

void PieceLook::watch(const PezzoDama* star) {
    if (star == nullptr || star == piece.get()) {
        pupils->setLocalPosition({});
        return;
    }
    // The direction is in world axes, but the pupils move in the face's own. For a blue face
    // turned by 180 degrees, a star straight up the board gives (0, -1), which that turn shows as
    // up again.
    const Vec2 towards = (star->node().position() - node().position()).xy().normalized();
    const Vec2 look{dot(towards, face->right().xy()), dot(towards, face->up().xy())};
    pupils->setLocalPosition(look * kPupilReach);
}

void PieceLook::move(bool isPicked, bool isAfraid) {
    const bool isGliding = std::exchange(lastPosition_, node().position()) != node().position();
    // A glide that was on last frame and is off now means that the piece has landed.
    if (std::exchange(wasGliding_, isGliding) && !isGliding) dust->play();

    const bool isLifted = isPicked || isGliding;
    const float size =
        moveTowards(body->localScale().x, isLifted ? kLiftedScale : 1, kLiftSpeed * Time::delta());
    // Being picked wins over fear; otherwise the zero sway brings the angle back to 0.
    const Sway sway = isPicked ? kBob : isAfraid ? kTremble : Sway{};
    body->at({0, 0, isLifted ? kLiftedDepth : 0})
        .scaled(size)
        .turned(sway.degrees * std::sin(age_ * sway.radiansPerSecond));
}

/// It stands between the selected piece and one of that piece's lit squares.
bool PieceLook::isInDanger() const {
    ControllerDama& match = *piece->controller;
    if (!match.pezzoSelezionato || match.pezzoSelezionato->giocatore == piece->giocatore) return false;
    Casella* from = match.PrendiCasella(*match.pezzoSelezionato);
    Casella* here = match.PrendiCasella(*piece);
    // Once the move is made the threat is over, even if squares are still listed. A plain step has
    // no square in between, so it never matches below.
    if (from == nullptr || here == nullptr || match.statoDelGioco == StatoDelGioco::Mosso) return false;
    return std::ranges::any_of(match.listaCaselleEvidenziate,
                               [&](Casella* target) { return match.CasellaInMezzo(*from, *target) == here; });
}

}  // namespace brenvale::checkers
