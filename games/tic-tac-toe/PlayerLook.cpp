#include "games/tic-tac-toe/PlayerLook.h"

#include <cmath>

#include "app/content/kit/loops.h"
#include "engine/scene/Time.h"
#include "games/tic-tac-toe/ControllerTris.h"

namespace brenvale::tic_tac_toe {
namespace {

constexpr float kPi = 3.14159265F;
/// World units and cycles a second of the eager bob on the side's turn, and of the leap at a win.
constexpr float kBobHeight = 0.12F;
constexpr float kBobsPerSecond = 2.2F;
/// The share of its height that it stretches by at the top of a bob.
constexpr float kBobSquash = 0.04F;
constexpr float kLeapHeight = 0.5F;
constexpr float kLeapsPerSecond = 2.6F;
/// The share of its height that a loser sinks by.
constexpr float kSlump = 0.12F;
/// Seconds between blinks; the two players keep different clocks.
constexpr float kBlinkPeriod = 3.1F;

}  // namespace

void PlayerLook::onFrame() {
    clock_ += Time::delta();
    const ControllerTris& tris = *match;
    const bool won = tris.vinto && tris.turno == side;
    const bool lost = tris.vinto && tris.turno != side;
    const bool onTurn = !tris.vinto && tris.inizializzato && tris.turno == side;

    float lift = 0;
    float squash = 1;
    if (won) {
        lift = kLeapHeight * std::abs(std::sin(clock_ * kLeapsPerSecond * kPi));
    } else if (onTurn) {
        const float wave = std::sin(clock_ * kBobsPerSecond * 2 * kPi);
        lift = kBobHeight * (wave + 1) / 2;
        squash = 1 + kBobSquash * wave;
    } else if (lost) {
        squash = 1 - kSlump;
    }
    body->setLocalPosition({0, lift, 0});
    body->setLocalScale({2 - squash, squash, 1});

    const bool shut = lost || isBlinking(clock_ + (IsRosso(side) ? 0 : 1.3F), kBlinkPeriod);
    eyes->setActive(!shut);
    shutEyes->setActive(shut);
}

}  // namespace brenvale::tic_tac_toe
