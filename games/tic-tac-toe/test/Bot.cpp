#include "tools/driver/bots/Bot.h"

#include <array>
#include <vector>

#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/layout.h"

namespace brenvale::tic_tac_toe {
namespace {

using TipoTris = ControllerTris::TipoTris;

/// How often it sees a line that it can finish, and one that it must block.
constexpr float kSeesItsWin = 0.9F;
constexpr float kSeesAThreat = 0.75F;
/// Real seconds over a move.
constexpr Vec2 kPondering{0.6F, 1.6F};
/// Its taste for the middle and the corners, over the edges, when nothing presses.
constexpr std::array<float, ControllerTris::kNumeroCelle> kLiking{2, 1, 2, 1, 3, 1, 2, 1, 2};

/// A casual player: it finishes its own lines and blocks the other's when it notices them, and otherwise
/// likes the middle and the corners.
class TicTacToeBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([this] { return isMyTurn(); });
            co_await realSeconds(random().range(kPondering.x, kPondering.y));
            if (!isMyTurn()) continue;
            co_await tap(onScreen(Vec3{cellCentre(choose()), 0}));
            co_await until([this] { return !isMyTurn(); });
        }
    }

    bool isMyTurn() const {
        const ControllerTris& tris = match();
        return tris.canTap && !tris.vinto && tris.turno == side();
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
