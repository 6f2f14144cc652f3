/*
 * Turns the state of the match into the mood and effects of one piece. Each call of feel() reads
 * the controller, reports whether the piece is picked, afraid and what it looks at, and plays the
 * stars or the dust when it first sees a crowning or a capture. Two flags carry what the last call
 * saw, and enabling the piece clears them.
 */
#include "games/checkers/CheckerLook.h"

#include <algorithm>
#include <utility>

#include "games/checkers/ControllerDama.h"

namespace brenvale::checkers {

void CheckerLook::onEnable() {
    BoardPieceLook::onEnable();
    wasKing_ = wasTaken_ = false;
}

std::optional<BoardPieceLook::Mood> CheckerLook::feel() {
    if (!piece->controller) return std::nullopt;
    const ControllerDama& match = *piece->controller;
    const bool isPicked =
        match.pezzoSelezionato == piece && (match.statoDelGioco == StatoDelGioco::PedinaInMano ||
                                            match.statoDelGioco == StatoDelGioco::SceltaCatena);
    const bool isAfraid = isInDanger();
    // Turned to face its own player.
    face->setLocalEuler({0, 0, IsRosso(piece->giocatore) ? 0.F : 180.F});
    // The exchange stores the new state while comparing, so the stars play once, as isKing turns
    // true.
    if (std::exchange(wasKing_, piece->isKing) != piece->isKing && piece->isKing) crowningStars->play();
    const bool isTaken = piece->controller->PrendiCasella(*piece) == nullptr;
    if (!std::exchange(wasTaken_, isTaken) && isTaken) dust->play();
    // The selected piece itself looks ahead.
    const PezzoDama* star = match.pezzoSelezionato == piece ? nullptr : match.pezzoSelezionato.get();
    return Mood{
        .isPicked = isPicked, .isAfraid = isAfraid, .star = star != nullptr ? &star->node() : nullptr};
}

/// It stands between the selected piece and one of that piece's lit squares.
bool CheckerLook::isInDanger() const {
    ControllerDama& match = *piece->controller;
    if (!match.pezzoSelezionato || match.pezzoSelezionato->giocatore == piece->giocatore) return false;
    Casella* from = match.PrendiCasella(*match.pezzoSelezionato);
    Casella* here = match.PrendiCasella(*piece);
    // After the move, the list holds squares counted from the landing square, so they no longer
    // threaten anyone.
    if (from == nullptr || here == nullptr || match.statoDelGioco == StatoDelGioco::Mosso) return false;
    return std::ranges::any_of(match.listaCaselleEvidenziate,
                               [&](Casella* target) { return match.CasellaInMezzo(*from, *target) == here; });
}

}  // namespace brenvale::checkers
