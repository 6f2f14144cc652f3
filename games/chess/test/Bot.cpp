#include "tools/driver/bots/Bot.h"

#include <limits>

#include "engine/render/ParticleEmitter.h"
#include "games/chess/test/Position.h"

namespace brenvale::chess {
namespace {

/// How often it moves without asking what the reply will be; the warning on its king makes that rarer.
constexpr float kCarelessness = 0.2F;
constexpr float kCarelessnessWhenWarned = 0.08F;
/// Seconds over a move, beyond looking at each one.
constexpr Vec2 kPondering{0.5F, 2.5F};
// Its tastes, in pawns.
constexpr float kForEachSquareNearerTheKing = 0.06F;
constexpr float kForAPawnStep = 0.12F;
constexpr float kForAThreat = 0.3F;
constexpr float kWhim = 0.3F;

/// A casual player: it weighs each move against the exchange that would follow, presses towards the other
/// king, and now and then overlooks a reply.
class ChessBot final : public Bot {
    using Move = Position::Move;

    Routine play() override {
        while (true) {
            co_await until([this] { return match().canTap && match().turno == side(); });
            co_await realSeconds(random().range(kPondering.x, kPondering.y));
            co_await think();
            co_await tap(onScreen(choice_.from.Centro()));
            co_await react();
            co_await tap(onScreen(choice_.to.Centro()));
            co_await react();
        }
    }

    /// One move a frame.
    Routine think() {
        const Position board(match());
        const bool isWarned = match().avvertimentoScacco->isPlaying();
        const bool isCareful = random().value() > (isWarned ? kCarelessnessWhenWarned : kCarelessness);
        float best = std::numeric_limits<float>::lowest();
        for (const Move move : board.moves(side())) {
            const float value = weigh(board, move, isCareful) + random().range(0.F, kWhim);
            if (value > best) {
                best = value;
                choice_ = move;
            }
            co_await nextFrame();
        }
    }

    float weigh(const Position& board, Move move, bool isCareful) const {
        const Coordinata king = match().PrendiCasellaRe(Inverso(side()))->coordinate;
        if (move.to == king) return std::numeric_limits<float>::max();
        const Position next = board.after(move);
        const float approach =
            distance(move.from.Centro(), king.Centro()) - distance(move.to.Centro(), king.Centro());
        const bool isPawn = board.at(move.from)->type == PezzoScacchi::TipoPezzo::Pedone;
        return board.gain(move) - (isCareful ? next.bestExchange(Inverso(side()), 2) : 0) +
               (isPawn ? kForAPawnStep : 0) + approach * kForEachSquareNearerTheKing +
               (next.bestExchange(side(), 2) > 1 ? kForAThreat : 0);
    }

    static ControllerScacchi& match() { return game<ControllerScacchi>(); }

    Move choice_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<ChessBot>();
}

}  // namespace brenvale::chess
