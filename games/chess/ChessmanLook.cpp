/*
 * Turns the state of a chess piece and its match into a mood, a costume and a spotlight. Each call
 * of feel reads the piece afresh, so the look follows selection, danger and promotion without
 * being told of them.
 */
#include "games/chess/ChessmanLook.h"

#include <algorithm>
#include <utility>

#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {

std::optional<BoardPieceLook::Mood> ChessmanLook::feel() {
    // A piece not yet given to a match has no controller to read.
    if (!piece->controller) return std::nullopt;
    const bool isPicked = piece->controller->pezzoSelezionato == piece;
    const bool isAfraid = isInDanger();
    spotlight->setActive(isPicked);
    dress();
    const Ref<PezzoScacchi> star = piece->controller->pezzoMosso;
    return Mood{.isPicked = isPicked, .isAfraid = isAfraid, .star = star ? &star->node() : nullptr};
}

void ChessmanLook::dress() {
    const bool hasChanged = std::exchange(dressedAs_, piece->tipoPezzo) != piece->tipoPezzo;
    // Dressing an unmoved piece for its first kind is no promotion; a promoted pawn has already
    // moved.
    if (hasChanged && !piece->maiMosso) promotionStars->play();

    const Costume& costume = costumes.at(static_cast<std::size_t>(dressedAs_));
    trim->setSprite(costume.trim);
    mouth->setEnabled(costume.showsMouth);
    if (face->localPosition().xy() != costume.eyes) face->setLocalPosition(costume.eyes);
    // The controller raises the piece's order while it is held, and the parts must follow.
    const int order = piece->spriteRenderer->order();
    for (const Ref<SpriteRenderer> part :
         {trim, eyes->get<SpriteRenderer>(), pupils->get<SpriteRenderer>(), mouth})
        part->setOrder(order);
}

bool ChessmanLook::isInDanger() const {
    const ControllerScacchi& match = *piece->controller;
    // The square already holds another piece, or none.
    const bool isTaken = piece->casella->pezzoSopra != piece;
    const bool isTarget =
        match.pedinaInMano && std::ranges::count(match.listaCaselleEvidenziate, piece->casella) > 0;
    const bool isWarned = match.avvertimentoScacco->isPlaying() &&
                          match.avvertimentoScacco->node().position().xy() == node().position().xy();
    return isTaken || isTarget || isWarned;
}

}  // namespace brenvale::chess
