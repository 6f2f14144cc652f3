/*
 * Hands one heading to the whole squad, from the stick or, for a computer side, from the ball's
 * place each frame. Both sources are ignored while canTap is false; ResettaGiocatori works
 * regardless.
 */
#include "games/football/SquadraCalcio.h"

#include <algorithm>

#include "games/football/GiocatoreCalcio.h"

namespace brenvale::football {
namespace {

/// The computer runs at the ball from its own side of it, so that it meets the ball facing the red goal.
constexpr Vec2 kAboveTheBall{0, 1};

}  // namespace

void SquadraCalcio::onFirstFrame() {
    // The shorter list sets the count, so a player without an entry keeps its default factor of 1.
    const std::size_t count = std::min(giocatoriSquadra.size(), modificatoriGiocatori.size());
    for (std::size_t i = 0; i < count; ++i)
        giocatoriSquadra[i]->modificatorePotenzaGiocatore = modificatoriGiocatori[i];
}

bool SquadraCalcio::IsCPU() const {
    return controller->GiocaCPU(giocatore);
}

void SquadraCalcio::onFrame() {
    if (!IsCPU() || !controller->canTap) return;
    // With the ball at (0, 0) and a player at (0, 5), the target is (0, 1) and the heading (0,
    // -1). Keeper and defender chase too, and their own onPhysicsStep holds them back.
    const Vec2 target = controller->palla->position().xy() + kAboveTheBall;
    for (const Ref<GiocatoreCalcio>& player : giocatoriSquadra)
        player->Corri((target - player->myRigid->position()).normalized());
}

void SquadraCalcio::JoystickOnKeep(Vec2 direzione) const {
    if (!controller->canTap) return;
    for (const Ref<GiocatoreCalcio>& player : giocatoriSquadra) player->Corri(direzione);
}

void SquadraCalcio::JoystickOnRelease() const {
    if (!controller->canTap) return;
    for (const Ref<GiocatoreCalcio>& player : giocatoriSquadra) player->Fermati();
}

void SquadraCalcio::ResettaGiocatori() const {
    for (const Ref<GiocatoreCalcio>& player : giocatoriSquadra) player->Resetta();
}

}  // namespace brenvale::football
