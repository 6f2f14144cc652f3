#include "tools/driver/bots/Bot.h"

#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/Trascinabile.h"
#include "games/money-grab/layout.h"

namespace brenvale::money_grab {
namespace {

/// Seconds of a drag from the table to the safe, the quickest and the slowest.
constexpr Vec2 kDragSeconds{0.45F, 0.8F};
/// Seconds that the bot keeps pulling a piece that does not come, before it tries another.
constexpr float kPatience = 2.5F;
/// How much nearer its own safe a piece must be to be worth more than one further up the table, in world
/// units per point of its worth.
constexpr float kWorthInUnits = 1.5F;

/// Takes the piece that it can bank soonest and drags it into its own safe with one finger. A piece that
/// the computer's claw holds cannot be won: a coin is left alone, and a banknote is touched to tear it.
class MoneyGrabBot final : public Bot {
    static ControllerRubasoldi& match() { return game<ControllerRubasoldi>(); }

    Vec3 ownSafe() const { return Vec3{kSafe.x, kSafe.y * ahead(), 0}; }

    bool isRivalsClaw(const Trascinabile& piece) const { return !piece.listaTocchiCPU.empty() && isRed(); }

    /// The best piece on the table, or null.
    Ref<Trascinabile> choose() const {
        Ref<Trascinabile> best;
        float bestCost = 0;
        for (const Ref<Node>& child : match().containerSoldi->children()) {
            const Ref<Trascinabile> piece = child->get<Trascinabile>();
            if (!piece || !child->isActive() || piece->inCassaforte) continue;
            const bool claw = isRivalsClaw(*piece);
            if (claw && !piece->isBanconota) continue;
            const float worth = piece->isBanconota ? kBanknotePoints : kCoinPoints;
            const float cost =
                (child->position() - ownSafe()).length() - worth * kWorthInUnits - (claw ? 4 : 0);
            if (!best || cost < bestCost) {
                best = piece;
                bestCost = cost;
            }
        }
        return best;
    }

    static bool gone(const Trascinabile& piece) { return !piece.node().isActive() || piece.inCassaforte; }

    Routine play() override {
        while (true) {
            const Ref<Trascinabile> piece = choose();
            if (!piece) {
                co_await nextFrame();
                continue;
            }
            co_await react();
            if (gone(*piece)) continue;
            co_await pressAt(onScreen(piece->node().position()));
            co_await slideTo(onScreen(ownSafe()), random().range(kDragSeconds.x, kDragSeconds.y));
            float waited = 0;
            co_await until([&piece, &waited] {
                waited += Time::delta();
                return gone(*piece) || waited > kPatience;
            });
            finger().lift();
            co_await nextFrame();
        }
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<MoneyGrabBot>();
}

}  // namespace brenvale::money_grab
