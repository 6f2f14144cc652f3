/*
 * Moves a paddle by one of two routes: a finger's touches, or the puck's position at each physics
 * step when the computer plays. Both end in MuoviVerso, which covers a share of the way and keeps
 * the result inside the paddle's half.
 */
#include "games/air-hockey/HockeyPaddle.h"

namespace brenvale::air_hockey {
namespace {

constexpr float kWaitingLine = 8.5F;    // Where the computer stands while the puck is in red's half.
constexpr float kStrikeOverlap = 0.1F;  // It aims this far into the puck.
// With a radius of 1, each paddle's middle stays 1.5 from the centre line, so two facing paddles
// keep a gap of 1.
constexpr float kRadiiFromCentre = 1.5F;

}  // namespace

void HockeyPaddle::onFirstFrame() {
    myRigidbody = node().get<Body2D>();
    // onPhysicsStep reads the puck under the same condition, so the answer must not turn true
    // after the first frame.
    if (controllerLivello->GiocaCPU(giocatore)) puck = controllerLivello->puck;
}

void HockeyPaddle::OnPress(const Tocco& tocco) {
    // The first finger keeps the paddle until it lifts; others are ignored.
    if (toccoCheHaPremuto) return;
    toccoCheHaPremuto = tocco;
    preso = true;
}

void HockeyPaddle::OnKeep(const Tocco& tocco) {
    if (toccoCheHaPremuto == tocco && preso && controllerLivello->canTap &&
        !controllerLivello->GiocaCPU(giocatore)) {
        MuoviVerso(tocco.posizioneWorld.xy());
    }
}

void HockeyPaddle::OnRelease(const Tocco& tocco) {
    if (toccoCheHaPremuto != tocco) return;
    toccoCheHaPremuto = nullptr;
    preso = false;
}

void HockeyPaddle::onPhysicsStep() {
    if (!controllerLivello->GiocaCPU(giocatore) || !controllerLivello->canTap) return;
    // Worked out anew at each step, because the difficulty falls during a rally.
    velocitaLerp = controllerLivello->difficoltaCalcolata * modificatoreLerpCPU;
    const Vec3 disco = puck->position();
    // Aims behind the puck, to knock it towards red's half: with a radius of 1 and the puck at y =
    // 3, the goal is 3.9.
    MuoviVerso({disco.x, disco.y > 0 ? disco.y + raggioPaddle - kStrikeOverlap : kWaitingLine});
}

void HockeyPaddle::MuoviVerso(Vec2 meta) const {
    myRigidbody->movePosition(DentroLaMetaCampo(lerp(myRigidbody->position(), meta, velocitaLerp)));
}

Vec2 HockeyPaddle::DentroLaMetaCampo(Vec2 punto) const {
    using enum ControllerHockey::Limite;
    const auto limit = [this](ControllerHockey::Limite which) {
        return controllerLivello->limitiCampo[which]->position();
    };
    const float fromCentre = kRadiiFromCentre * raggioPaddle;
    const float lowest = IsRosso(giocatore) ? limit(kBasso).y + raggioPaddle : limit(kMezzo).y + fromCentre;
    const float highest = IsRosso(giocatore) ? limit(kMezzo).y - fromCentre : limit(kAlto).y - raggioPaddle;
    return {clamp(punto.x, limit(kSinistro).x + raggioPaddle, limit(kDestro).x - raggioPaddle),
            clamp(punto.y, lowest, highest)};
}

}  // namespace brenvale::air_hockey
