#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "app/match/ControllerLivello.h"

namespace brenvale {

/// Lets a look notice a side's points, by asking every frame, without the rules knowing of it.
class ScoreWatch {
public:
    /// True once for any change since the last call.
    bool hasScored(const ControllerLivello& match, Giocatore side) { return gained(match, side) != 0; }

    /// The change since the last call, in points: less than 0 when the score fell.
    int gained(const ControllerLivello& match, Giocatore side) {
        const int score = match.GetPunteggioGiocatore(side);
        return score - std::exchange(seen_, score);
    }

    /// For a row with a place for each point: the next place to fill, if the score has run ahead of the row.
    std::optional<std::size_t> nextPlace(const ControllerLivello& match, Giocatore side, std::size_t places) {
        if (seen_ >= match.GetPunteggioGiocatore(side) || std::cmp_greater_equal(seen_, places)) return {};
        return static_cast<std::size_t>(seen_++);
    }

private:
    int seen_ = 0;
};

}  // namespace brenvale
