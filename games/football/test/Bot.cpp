#include "tools/driver/bots/Bot.h"

#include <vector>

#include "games/football/GiocatoreCalcio.h"

namespace brenvale::football {
namespace {

using Ruolo = GiocatoreCalcio::Ruolo;

/// A defender may follow the ball this far past the halfway line, as red sees it.
constexpr float kDefendersReach = 0.5F;
/// A keeper goes for balls nearer its goal than this, and within this far of the goal's middle.
constexpr float kKeepersReach = -12;
constexpr float kKeepersWidth = 6;
/// World units behind the ball, on the bot's own side of it, at which the runner aims.
constexpr float kBehindTheBall = 0.6F;
/// How far ahead a player thinks the ball will be, in seconds of its run.
constexpr float kLead = 0.25F;
/// Degrees by which a thumb misjudges, and how often it does so afresh.
constexpr float kWobble = 12;
constexpr float kWobbleSeconds = 0.4F;

/// Picks the one of its three players best placed for the ball and runs it there: every touch shoots, so
/// getting a foot to the ball first is the game. The other two go the same way, as they must.
class FootballBot final : public Bot {
    struct PitchView {
        Mover ball;
        std::vector<Mover> players;
    };

    Routine play() override {
        // Looked up once: the stick, the match and the squad last as long as the match.
        const JoystickMobile& stick = ownStick();
        match_ = world().findFirst<ControllerCalcio>();
        squad_ = match_->squadre.at(isRed() ? 0 : 1);
        float sinceWobble = kWobbleSeconds;
        float wobble = 0;
        while (true) {
            sinceWobble += Time::delta();
            if (sinceWobble >= kWobbleSeconds) {
                sinceWobble = 0;
                wobble = random().range(-kWobble, kWobble);
            }
            const Vec2 way = rotated(chase(watch()), wobble);
            if (way == Vec2::zero()) {
                finger().lift();
            } else {
                // As red sees it; blue's stick is read in the world, which is turned round for it.
                holdStick(stick, way * ahead());
            }
            co_await nextFrame();
        }
    }

    /// The pitch as red sees it, as it was a moment ago, moved on to now.
    PitchView watch() {
        PitchView present{asRed(*match_->pallaRigid), {}};
        for (const Ref<GiocatoreCalcio>& player : squad_->giocatoriSquadra)
            present.players.push_back(asRed(*player->myRigid));
        PitchView seen = sight_.see(present);
        seen.ball.position = seen.ball.after(kReactionTime);
        for (Mover& player : seen.players) player.position = player.after(kReactionTime);
        return seen;
    }

    Vec2 chase(const PitchView& pitch) const {
        const Vec2 ball = pitch.ball.after(kLead) - Vec2{0, kBehindTheBall};
        float nearest = kInfinity;
        Vec2 way;
        for (std::size_t i = 0; i < pitch.players.size(); ++i) {
            const Vec2 from = pitch.players[i].position;
            if (!canReach(squad_->giocatoriSquadra[i]->ruolo, ball) || distance(from, ball) >= nearest)
                continue;
            nearest = distance(from, ball);
            way = (ball - from).normalized();
        }
        return way;
    }

    static bool canReach(Ruolo role, Vec2 ball) {
        switch (role) {
            case Ruolo::Attaccante: return true;
            case Ruolo::Difensore: return ball.y < kDefendersReach;
            case Ruolo::Portiere: return ball.y < kKeepersReach && std::abs(ball.x) < kKeepersWidth;
        }
        return false;
    }

    Ref<ControllerCalcio> match_;
    Ref<SquadraCalcio> squad_;
    Sight<PitchView> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<FootballBot>();
}

}  // namespace brenvale::football
