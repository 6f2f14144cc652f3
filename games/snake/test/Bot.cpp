#include "tools/driver/bots/Bot.h"

#include <cmath>
#include <vector>

#include "games/snake/ControllerSnake.h"
#include "games/snake/Snake.h"
#include "games/snake/layout.h"

namespace brenvale::snake {
namespace {

/// Ways to go that the bot weighs, spread round the circle.
constexpr int kChoices = 16;
/// How far ahead it thinks, in seconds, and in steps of this many seconds.
constexpr float kLookAhead = 3;
constexpr float kThinkStep = 0.1F;
/// Nearer than this to a body, in world units, counts as a crash.
constexpr float kClearance = kHeadRadius + kPieceRadius + 0.25F;
/// Its own pieces next to the head follow it and are never in the way.
constexpr int kOwnPiecesBehind = 2;
/// How much a way that leads across the rival's nose is worth, against a second more of safety.
constexpr float kCutOff = 0.35F;
/// Nearer than this to where the rival's head will be counts as meeting it, which is only a draw.
constexpr float kHeadOnClearance = 2 * kHeadRadius + 0.5F;

/// What it sees of the lawn: its own head, the rival's, and every piece of both bodies.
struct LawnView {
    Vec2 head;
    Vec2 heading;
    Vec2 rival;
    Vec2 rivalHeading;
    std::vector<Vec2> bodies;
};

/// Weighs a handful of ways to steer by how long each keeps clear of the bodies, going round the wrapping
/// lawn as its own snake would, and likes those that cross in front of the rival's head.
class SnakeBot final : public Bot {
    Routine play() override {
        while (true) {
            const LawnView& lawn = sight_.see(look());
            holdStick(ownStick(), best(lawn));
            co_await nextFrame();
        }
    }

    const Snake& own() const {
        const ControllerSnake& match = game<ControllerSnake>();
        return *mine(match.serpenteRosso, match.serpenteBlu);
    }
    const Snake& other() const {
        const ControllerSnake& match = game<ControllerSnake>();
        return *rivals(match.serpenteRosso, match.serpenteBlu);
    }

    LawnView look() const {
        LawnView lawn{own().node().position().xy(),
                      own().node().up().xy(),
                      other().node().position().xy(),
                      other().node().up().xy(),
                      {}};
        const auto add = [&lawn](const Snake& snake, std::size_t from) {
            for (std::size_t i = from; i < snake.listaPezziAggiunti.size(); ++i) {
                const Node& piece = *snake.listaPezziAggiunti[i];
                if (piece.isActiveInScene()) lawn.bodies.push_back(piece.position().xy());
            }
        };
        add(own(), kOwnPiecesBehind);
        add(other(), 0);
        return lawn;
    }

    /// The wrapping lawn's size, from one wrap to the opposite one.
    static Vec2 period() {
        const ControllerSnake& match = game<ControllerSnake>();
        const float w = match.larghezzaTeletrasporto;
        return {match.limiteDestro.x - match.limiteSinistro.x + 2 * w,
                match.limiteAlto.y - match.limiteBasso.y + 2 * w};
    }

    static float wrappedDistance(Vec2 a, Vec2 b, Vec2 size) {
        Vec2 gap{std::abs(a.x - b.x), std::abs(a.y - b.y)};
        gap.x = std::min(gap.x, size.x - gap.x);
        gap.y = std::min(gap.y, size.y - gap.y);
        return gap.length();
    }

    Vec2 best(const LawnView& lawn) const {
        const Vec2 size = period();
        // Where the rival's head will be in a second, which is worth being near but not on.
        const Vec2 ahead = lawn.rival + lawn.rivalHeading * own().modificatoreVelocita;
        Vec2 chosen = lawn.heading;
        float bestScore = -1;
        for (int i = 0; i < kChoices; ++i) {
            const Vec2 way = rotated(lawn.heading, 360.F * static_cast<float>(i) / kChoices);
            const float score = safeFor(lawn, way, size) +
                                kCutOff / (1 + wrappedDistance(lawn.head + way * 2, ahead, size)) -
                                0.01F * static_cast<float>(std::min(i, kChoices - i));
            if (score > bestScore) {
                bestScore = score;
                chosen = way;
            }
        }
        return chosen;
    }

    /// Seconds for which steering `way` keeps the head clear.
    float safeFor(const LawnView& lawn, Vec2 way, Vec2 size) const {
        const Snake& snake = own();
        const float turn = 1 - std::pow(1 - kPhysicsStep * snake.velocitaLerp, kThinkStep / kPhysicsStep);
        Vec2 head = lawn.head;
        Vec2 heading = lawn.heading;
        for (float t = kThinkStep; t <= kLookAhead; t += kThinkStep) {
            heading = lerp(heading, way, turn).normalized();
            head += heading * snake.modificatoreVelocita * kThinkStep;
            const Vec2 rival = lawn.rival + lawn.rivalHeading * snake.modificatoreVelocita * t;
            if (wrappedDistance(head, rival, size) < kHeadOnClearance) return t;
            for (const Vec2 piece : lawn.bodies) {
                if (wrappedDistance(head, piece, size) < kClearance) return t;
            }
        }
        return kLookAhead + kThinkStep;
    }

    Sight<LawnView> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SnakeBot>();
}

}  // namespace brenvale::snake
