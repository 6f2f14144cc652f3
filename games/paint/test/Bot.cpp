#include "tools/driver/bots/Bot.h"

#include <optional>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "engine/physics2d/Body2D.h"
#include "games/paint/PitturaPowerUp.h"
#include "games/paint/layout.h"

namespace brenvale::paint {
namespace {

/// The floor as it is taken in at a glance: a cell a world unit.
constexpr int kColumns = 9;
constexpr int kRows = 15;
constexpr int kWaysConsidered = 5;
constexpr int kUnitsAhead = 5;
constexpr float kShortestStroke = 0.5F;
constexpr float kLongestStroke = 1;
/// How much farther from a power-up than the rival it will still race for it.
constexpr float kOptimism = 1;

/// Races for a power-up that it may reach first. Otherwise it paints in strokes, each the best of the few
/// that catch its eye.
class PainterBot final : public Bot {
    struct FloorView {
        Vec2 position;
        Vec2 velocity;
        Vec2 rival;
        std::optional<Vec2> powerUp;
    };

    Routine play() override {
        const JoystickMobile& stick = ownStick();
        Vec2 way{0, ahead()};
        for (float strokeLeft = 0;; strokeLeft -= Time::delta()) {
            const FloorView floor = watch();
            if (isWorthARace(floor)) {
                way = (*floor.powerUp - floor.position).normalized();
                strokeLeft = kReactionTime;
            } else if (strokeLeft <= 0) {
                way = bestStroke(floor.position, way);
                strokeLeft = random().range(kShortestStroke, kLongestStroke);
            }
            holdStick(stick, way);
            co_await nextFrame();
        }
    }

    /// Where the roller should be by now, going by what was seen a moment ago.
    FloorView watch() {
        const ControllerPittura& match = game<ControllerPittura>();
        const Body2D& body = *mine(match.rulloRosso, match.rulloBlu)->get<Body2D>();
        const Node& rival = *rivals(match.rulloRosso, match.rulloBlu);
        FloorView present{body.position(), body.velocity(), rival.position().xy(), {}};
        if (match.powerUpInCampo) present.powerUp = match.powerUp->node().position().xy();
        FloorView seen = sight_.see(present);
        seen.position += seen.velocity * kReactionTime;
        return seen;
    }

    static bool isWorthARace(const FloorView& floor) {
        return floor.powerUp &&
               distance(floor.position, *floor.powerUp) < distance(floor.rival, *floor.powerUp) + kOptimism;
    }

    Vec2 bestStroke(Vec2 from, Vec2 heading) {
        const Picture glance =
            game<ControllerPittura>().scriptCheDisegna->renderTextureOutput()->read(kColumns, kRows);
        const Vec2 first = rotated(heading, random().range(-30.F, 30.F));
        Vec2 best = first;
        float most = -kInfinity;
        for (int i = 0; i < kWaysConsidered; ++i) {
            const Vec2 way = compassPoint(i, kWaysConsidered, first);
            float gain = 0;
            for (int step = 1; step <= kUnitsAhead; ++step)
                gain += worth(glance, from + way * static_cast<float>(step));
            if (gain <= most) continue;
            best = way;
            most = gain;
        }
        return best;
    }

    /// Covering the rival's paint counts for both scores.
    float worth(const Picture& glance, Vec2 point) const {
        const int column = floorToInt((0.5F + point.x / kFloor.x) * kColumns);
        const int row = floorToInt((0.5F + point.y / kFloor.y) * kRows);
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return -0.5F;
        const Color32 paint = glance.at(column, row);
        if (paint.a == 0) return 1;
        return (paint.r > paint.b) == isRed() ? 0 : 2;
    }

    Sight<FloorView> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PainterBot>();
}

}  // namespace brenvale::paint
