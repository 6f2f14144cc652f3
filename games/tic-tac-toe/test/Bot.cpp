#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <array>
#include <vector>

#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/layout.h"

namespace brenvale::tic_tac_toe {
namespace {

using TipoTris = ControllerTris::TipoTris;

/// How often it sees a line that it can finish, and one that it must block.
constexpr float kSeesItsWin = 0.97F;
constexpr float kSeesAThreat = 0.92F;
/// Real seconds over a move, and more for each cell that is still empty: an open board takes longer to read.
constexpr Vec2 kPondering{1, 2};
constexpr float kPonderingPerEmptyCell = 0.3F;
/// Its taste for the middle and the corners, over the edges, when nothing presses.
constexpr std::array<float, ControllerTris::kNumeroCelle> kLiking{2, 1, 2, 1, 3, 1, 2, 1, 2};

/// A casual player: it finishes its own lines and blocks the other's when it notices them, and otherwise
/// likes the middle and the corners.
class TicTacToeBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([this] { return isMyTurn(); });
            co_await realSeconds(random().range(kPondering.x, kPondering.y) +
                                 kPonderingPerEmptyCell * static_cast<float>(emptyCells()));
            if (!isMyTurn()) continue;
            co_await tap(onScreen(Vec3{cellCentre(choose()), 0}));
            co_await until([this] { return !isMyTurn(); });
        }
    }

    bool isMyTurn() const {
        const ControllerTris& tris = match();
        return tris.canTap && !tris.vinto && tris.turno == side();
    }

    static int emptyCells() {
        return static_cast<int>(std::ranges::count_if(
            match().griglia, [](const auto& cell) { return cell.contenuto == TipoTris::VUOTO; }));
    }

    int choose() {
        const ControllerTris& tris = match();
        if (random().value() < kSeesItsWin) {
            for (const auto& line : tris.tripletteDaControllare) {
                if (const int cell = line.PuoVincere(side()); cell >= 0) return cell;
            }
        }
        if (random().value() < kSeesAThreat) {
            for (const auto& line : tris.tripletteDaControllare) {
                if (const int cell = line.PuoBloccare(side()); cell >= 0) return cell;
            }
        }
        return anyLikedCell(tris);
    }

    int anyLikedCell(const ControllerTris& tris) {
        float total = 0;
        for (const auto& cell : tris.griglia) {
            if (cell.contenuto == TipoTris::VUOTO)
                total += kLiking.at(static_cast<std::size_t>(cell.indiceCella));
        }
        float pick = random().range(0.F, total);
        int last = 0;
        for (const auto& cell : tris.griglia) {
            if (cell.contenuto != TipoTris::VUOTO) continue;
            last = cell.indiceCella;
            pick -= kLiking.at(static_cast<std::size_t>(last));
            if (pick <= 0) break;
        }
        return last;
    }

    static ControllerTris& match() { return game<ControllerTris>(); }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<TicTacToeBot>();
}

}  // namespace brenvale::tic_tac_toe
