#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <limits>

#include "games/checkers/test/Position.h"

namespace brenvale::checkers {
namespace {

using enum StatoDelGioco;

/// How often it moves without asking what the reply will be.
constexpr float kCarelessness = 0.25F;
/// Moves looked at when careful: its own, the reply and its next.
constexpr int kCarefulDepth = 3;
/// Seconds over a move.
constexpr Vec2 kPondering{0.4F, 1.4F};
/// A random liking for each move, in men, so that it does not always play alike.
constexpr float kWhim = 0.15F;
/// What a square nearer the other side's pieces is worth to it, in men; and how much more for each of its
/// moves past `kPatience` with no piece taken, as it grows bored and bolder.
constexpr float kClosingIn = 0.05F;
constexpr float kBoredom = 0.04F;
constexpr int kPatience = 6;
constexpr float kBoredCarelessness = 0.5F;

/// A casual player: it looks a move or two ahead for the captures that follow, likes to crown and to close in
/// when it is ahead, and now and then overlooks a reply.
class CheckersBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([this] { return isMyTurn(); });
            co_await realSeconds(random().range(kPondering.x, kPondering.y));
            if (!isMyTurn()) continue;
            const Position::Move move = choose();
            for (const Coordinata square : move) {
                co_await until([this] { return isMyTurn() || match().statoDelGioco == Mosso; });
                if (!isMyTurn()) break;
                co_await tap(onScreen(square.Centro()));
                co_await react();
            }
            co_await until([this] { return match().statoDelGioco == Mosso || match().turno != side(); });
        }
    }

    bool isMyTurn() const {
        return match().canTap && match().turno == side() && match().statoDelGioco != Mosso;
    }

    Position::Move choose() {
        ControllerDama& game = match();
        const int onBoard = game.numeroPezziRossi + game.numeroPezziBlu;
        quietMoves_ = onBoard == piecesSeen_ ? quietMoves_ + 1 : 0;
        piecesSeen_ = onBoard;
        const int bored = std::max(0, quietMoves_ - kPatience);
        const Position board(game, kClosingIn + kBoredom * static_cast<float>(bored));
        std::vector<Position::Move> options = board.moves(side());
        if (game.statoDelGioco == SceltaCatena && game.pezzoSelezionato) {
            const Coordinata chaining = game.PrendiCasella(*game.pezzoSelezionato)->coordinate;
            std::erase_if(options, [&](const Position::Move& move) { return move.front() != chaining; });
        }
        const int depth =
            random().value() < (bored > 0 ? kBoredCarelessness : kCarelessness) ? 1 : kCarefulDepth;
        float best = std::numeric_limits<float>::lowest();
        Position::Move choice = options.empty() ? Position::Move{} : options.front();
        for (const Position::Move& move : options) {
            const Position next = board.after(move);
            const float value = (depth == 1 ? next.value(side()) : -next.search(Inverso(side()), depth - 1)) +
                                random().range(0.F, kWhim);
            if (value > best) {
                best = value;
                choice = move;
            }
        }
        return choice;
    }

    static ControllerDama& match() { return game<ControllerDama>(); }

    int piecesSeen_ = 0;
    int quietMoves_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<CheckersBot>();
}

}  // namespace brenvale::checkers
