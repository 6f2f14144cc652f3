/*
 * Copies the match's pieces into a grid of signed numbers and looks ahead on further copies of
 * that grid. The search lists a side's legal moves, plays each one on a new position and asks the
 * same question for the other side, until the depth runs out and the position is scored. Scores
 * are always from the seat of the side asked about, so they change sign at each turn. A piece's
 * sign gives its side, its size tells man from king.
 */
#include "games/checkers/test/Position.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace brenvale::checkers {
namespace {

constexpr float kManWorth = 1;
constexpr float kKingWorth = 1.6F;
/// For each rank a man has come forward.
constexpr float kForEachRank = 0.04F;
/// For each man still on the back rank, which keeps the other side from crowning.
constexpr float kForTheBackRank = 0.08F;
/// When ahead, the lead grows by this share for each piece gone from the board, so that a side ahead
/// trades pieces.
constexpr float kForTrading = 0.04F;
// Far above any material count: twelve kings come to 19.2 before the trading share.
constexpr float kWin = 1000;

int sideOf(std::int8_t cell) {
    return cell > 0 ? 1 : cell < 0 ? -1 : 0;
}
int signOf(Giocatore side) {
    return IsRosso(side) ? 1 : -1;
}

/// A man's worth grows as it comes forward.
float worth(std::int8_t cell, int y) {
    if (std::abs(cell) == 2) return kKingWorth;
    const int ranks = cell > 0 ? y : kLato - 1 - y;
    // A man at home is worth 1.08, one rank on 1.04 and two ranks on 1.08 again, so leaving the
    // back rank costs a little at first.
    return kManWorth + static_cast<float>(ranks) * kForEachRank + (ranks == 0 ? kForTheBackRank : 0);
}

/// For each of `ours`, the king's moves to the nearest of `rivals`, added up.
int distances(const std::vector<Coordinata>& ours, const std::vector<Coordinata>& rivals) {
    int total = 0;
    for (const Coordinata mine : ours) {
        // No two squares are more than 7 king's moves apart, so 8 gives way to the first rival.
        // From a1 to d3 the distance is max(3, 2) = 3.
        int nearest = kLato;
        for (const Coordinata theirs : rivals)
            nearest = std::min(nearest, std::max(std::abs(mine.x - theirs.x), std::abs(mine.y - theirs.y)));
        total += nearest;
    }
    return total;
}

std::vector<Coordinata> directions(std::int8_t cell) {
    if (std::abs(cell) == 2) return {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    if (cell > 0) return {{1, 1}, {-1, 1}};
    return {{1, -1}, {-1, -1}};
}

}  // namespace

// The grid starts out empty, so only occupied squares are written. Each piece that the match lists
// must stand on a square, as its coordinate is read without a check.
Position::Position(ControllerDama& match, float closingIn) : closingIn_(closingIn) {
    for (const Ref<PezzoDama>& piece : match.PrendiTuttiPezzi()) {
        const auto kind = static_cast<std::int8_t>(piece->isKing ? 2 : 1);
        cells_.at(indexOf(match.PrendiCasella(*piece)->coordinate)) =
            static_cast<std::int8_t>(IsRosso(piece->giocatore) ? kind : -kind);
    }
}

int Position::pieces(Giocatore side) const {
    return static_cast<int>(
        std::ranges::count_if(cells_, [&](std::int8_t cell) { return sideOf(cell) == signOf(side); }));
}

std::vector<Position::Move> Position::moves(Giocatore side) const {
    std::vector<Move> captures;
    std::vector<Move> steps;
    for (int x = 0; x < kLato; ++x) {
        for (int y = 0; y < kLato; ++y) {
            const Coordinata from{x, y};
            const std::int8_t cell = at(from);
            if (sideOf(cell) != signOf(side)) continue;
            Move path{from};
            // Each piece gets its own copy to jump on, because chains lifts pieces off the board
            // it is given.
            Cells cells = cells_;
            chains(path, cells, captures);
            for (const Coordinata step : directions(cell)) {
                const Coordinata to = from + step;
                if (isOn(to) && at(to) == 0) steps.push_back({from, to});
            }
        }
    }
    // One capture by any piece rules out the plain steps of all the others.
    return captures.empty() ? steps : captures;
}

/// The piece stands at the path's end in `cells`; a man stays a man until its move is over.
void Position::chains(Move& path, Cells& cells, std::vector<Move>& found) const {
    const Coordinata here = path.back();
    const std::int8_t cell = cells.at(indexOf(here));
    bool isEnd = true;
    for (const Coordinata step : directions(cell)) {
        const Coordinata over = here + step;
        const Coordinata to = over + step;
        if (!isOn(to) || sideOf(cells.at(indexOf(over))) != -sideOf(cell) || cells.at(indexOf(to)) != 0)
            continue;
        // A path that can still go on is not recorded, so a chain cannot be broken off halfway.
        isEnd = false;
        const std::int8_t taken = cells.at(indexOf(over));
        // The taken piece leaves at once and cannot be jumped twice. The start is emptied too, so
        // a king may come round to it again. After the recursive call all three squares are put
        // back for the next direction.
        cells.at(indexOf(over)) = 0;
        cells.at(indexOf(here)) = 0;
        cells.at(indexOf(to)) = cell;
        path.push_back(to);
        chains(path, cells, found);
        path.pop_back();
        cells.at(indexOf(to)) = 0;
        cells.at(indexOf(here)) = cell;
        cells.at(indexOf(over)) = taken;
    }
    // A path of one square means that the piece had nothing to capture.
    if (isEnd && path.size() > 1) found.push_back(path);
}

Position Position::after(const Move& move) const {
    Position next = *this;
    std::int8_t cell = at(move.front());
    for (std::size_t step = 1; step < move.size(); ++step) {
        const Coordinata from = move.at(step - 1);
        const Coordinata to = move.at(step);
        next.cells_.at(indexOf(from)) = 0;
        // A jump spans two files and the piece taken is at the midpoint: from c3 (2, 2) to e5 (4,
        // 4) it is d4 (3, 3).
        if (std::abs(to.x - from.x) == 2)
            next.cells_.at(indexOf({(from.x + to.x) / 2, (from.y + to.y) / 2})) = 0;
    }
    const int farRank = cell > 0 ? kLato - 1 : 0;
    if (std::abs(cell) == 1 && move.back().y == farRank) cell = static_cast<std::int8_t>(2 * cell);
    // Written after the loop has emptied the squares passed, since a king's round trip can end
    // where it began.
    next.cells_.at(indexOf(move.back())) = cell;
    return next;
}

float Position::value(Giocatore side) const {
    const int own = signOf(side);
    float material = 0;
    std::vector<Coordinata> rivals;
    std::vector<Coordinata> ours;
    for (int x = 0; x < kLato; ++x) {
        for (int y = 0; y < kLato; ++y) {
            const std::int8_t cell = at({x, y});
            if (cell == 0) continue;
            material += sideOf(cell) == own ? worth(cell, y) : -worth(cell, y);
            (sideOf(cell) == own ? ours : rivals).push_back({x, y});
        }
    }
    if (rivals.empty()) return kWin;
    if (ours.empty()) return -kWin;
    const auto gone =
        static_cast<float>(2 * ControllerDama::kPezziPerGiocatore - ours.size() - rivals.size());
    // With 20 pieces left, 4 are gone, so a lead of 1 counts as 1.16. A deficit is not scaled.
    const float lead = material * (1 + (material > 0 ? kForTrading * gone : 0));
    return material >= 0 ? lead - closingIn_ * static_cast<float>(distances(ours, rivals)) : lead;
}

float Position::search(Giocatore side, int depth) const {
    const std::vector<Move> options = moves(side);
    // Tested before the depth, so a side that is stuck or has no pieces loses even at the last
    // level.
    if (options.empty()) return -kWin;
    if (depth == 0) return value(side);
    float best = std::numeric_limits<float>::lowest();
    // The rival's best score, negated, is what the move is worth to this side.
    for (const Move& move : options) best = std::max(best, -after(move).search(Inverso(side), depth - 1));
    return best;
}

}  // namespace brenvale::checkers
