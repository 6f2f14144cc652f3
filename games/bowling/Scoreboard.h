#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brenvale {
class WorldText;
}

namespace brenvale::bowling {

class ControllerBowling;

/// The screen over the pins: the points of each side's last rounds, and a cursor on the round in play.
class Scoreboard : public Component {
public:
    /// The rules, whose rounds it shows.
    Ref<ControllerBowling> match;
    /// Red's row and blue's, equally long.
    std::array<std::vector<Ref<WorldText>>, 2> rows;
    /// The number of each column's round.
    std::vector<Ref<WorldText>> headings;
    Ref<Node> cursor;

    void record(int points);
    void onFrame() override;

private:
    /// The cell of the round in play.
    WorldText& cell();
    /// Makes room for a tie-break round.
    void scroll();

    int firstRound_ = 0;
};

}  // namespace brenvale::bowling
