#include <array>
#include <ranges>

#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "app/game-parts/SuonoOnCollision.h"
#include "games/pinball/ChaseLights.h"
#include "games/pinball/Content.h"
#include "games/pinball/ScoreLamps.h"
#include "games/pinball/layout.h"
#include "games/pinball/parts.h"

namespace brenvale::pinball {
namespace {

/// A row of chasing bulbs: its distance from its node's origin and the bulbs' spacing, in world units, and
/// the bulbs on each side of the centre one.
constexpr float kBulbRow = 5.36F;
constexpr float kBulbSpacing = 0.75F;
constexpr int kBulbsEachWay = 7;
/// The score lamps hang in an arc below this point, this many world units from it and this many degrees
/// apart.
constexpr Vec2 kLampHub{0, -3.2F};
constexpr float kLampRadius = 2.3F;
constexpr float kLampSpacing = 21;

/// From the side wall to the bottom of the drain, which keeps the last ball of the match.
constexpr std::array kQuarterWall{kRampTop, kRampFoot, Vec2{2.7F, -8.1F}, Vec2{1.3F, -9.5F},
                                  Vec2{1.3F, -kGoalLine - 1.5F * kBallRadius}};

std::vector<Vec2> wall() {
    std::vector<Vec2> points;
    for (const Giocatore side : kSides) {
        for (const Vec2 point : kQuarterWall) points.push_back(forSide(side, point.withX(-point.x)));
        for (const Vec2 point : kQuarterWall | std::views::reverse) points.push_back(forSide(side, point));
    }
    return points;
}

Ref<ParticleEmitter> fireworks(Node& drain, Giocatore scorer) {
    return particles(drain, Order::kAbove + 1,
                     {.sprite = art::spark,
                      .burst = 26,
                      .lifetime = {0.6F, 1},
                      .speed = {5, 15},
                      .size = {0.4F, 0.8F},
                      .spin = {-300, 300},
                      .palette = {colorOf(scorer), colorOf(scorer), Palette::kSun, Palette::kCream},
                      .spread = 50,
                      .drag = 3.5F,
                      .endScale = 0.4F});
}

void scoreLamps(Node& end, ControllerPinball& match, Giocatore side) {
    ScoreLamps& row = *end.add<ScoreLamps>();
    row.match = match;
    row.side = side;
    row.fireworks = fireworks(end.child("Rival's drain").at({0, kGoalLine - 0.6F}).turned(180), side);
    float angle = -kLampSpacing * static_cast<float>(match.punteggioPerVincere - 1) / 2;
    for (int point = 0; point < match.punteggioPerVincere; ++point, angle += kLampSpacing) {
        const Vec2 place = kLampHub + rotated({0, -kLampRadius}, angle);
        picture(end, art::lampOff, Order::kGround + 1, place);
        row.lamps.emplace_back(
            picture(end, bySide(side, art::lampRed, art::lampBlue), Order::kGround + 2, place)
                ->node()
                .hidden());
    }
}

void bulbs(Node& end) {
    ChaseLights& row = *end.add<ChaseLights>();
    for (int bulb = -kBulbsEachWay; bulb <= kBulbsEachWay; ++bulb) {
        const Vec2 place{kBulbRow, kBulbSpacing * static_cast<float>(bulb)};
        row.bulbs.emplace_back(picture(end, art::bulb, Order::kGround + 1, place)->node());
    }
}

}  // namespace

Ref<Body2D> cabinet(Node& root, ControllerPinball& match) {
    Node& table = picture(root, art::table, Order::kGround)->node();
    wallRound(table, wall())->setMaterial({.friction = 0, .bounce = 0.2F});
    const Ref<SuonoOnCollision> knock = table.add<SuonoOnCollision>();
    knock->suoni = anyOf(sound::knock);
    knock->sogliaRumore = 2;

    for (const Giocatore side : kSides) {
        Node& end = root.child("End").turned(uprightFor(side));
        picture(end, bySide(side, art::hoodRed, art::hoodBlue), Order::kAbove, {0, -kGoalLine});
        scoreLamps(end, match, side);
        bulbs(end);
    }
    return table.add<Body2D>()->setType(BodyType::Static);
}

}  // namespace brenvale::pinball
