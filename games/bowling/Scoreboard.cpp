/*
 * Shows points in the cell that the match's round and side select, so record must run before the
 * match moves on.
 */
#include "games/bowling/Scoreboard.h"

#include <string>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/render/WorldText.h"
#include "games/bowling/ControllerBowling.h"

namespace brenvale::bowling {

void Scoreboard::record(int points) {
    VelmoTween::Punch(cell().setText(std::to_string(points)).node(), 1.6F);
}

void Scoreboard::onFrame() {
    cursor->setActive(!match->vinto);
    if (!match->vinto) cursor->setPosition(cell().node().position());
}

WorldText& Scoreboard::cell() {
    // Two rounds of the match share a column: after 5 finished, 5 / 2 gives 2, the third column's
    // round, with blue to play.
    const int round = match->match / 2;
    while (round - firstRound_ >= std::ssize(headings)) scroll();
    return *rows[IsRosso(match->turno) ? 0 : 1][static_cast<std::size_t>(round - firstRound_)];
}

void Scoreboard::scroll() {
    int round = ++firstRound_;
    for (const Ref<WorldText>& heading : headings) heading->setText(std::to_string(++round));
    for (const auto& row : rows) {
        // Goes left to right, so each cell copies its neighbour before that one is overwritten;
        // the last is emptied.
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i]->setText(i + 1 < row.size() ? row[i + 1]->text() : "");
    }
}

}  // namespace brenvale::bowling
