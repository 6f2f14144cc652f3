#include "games/robot-arena/arena.h"

#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/math/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/ControllerRobotArena.h"
#include "games/robot-arena/Crowd.h"

namespace brenvale::robot_arena {
namespace {

constexpr Vec2 kTopLeft{-1, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{-1, -1};
constexpr Vec2 kBottomRight{1, -1};
constexpr float kWallDepth = 4;
constexpr PhysicsMaterial kWall{.friction = 0, .bounce = 0.3F};
/// On its blade's hatch, halfway between two lines of fire.
constexpr Vec2 kSafeZone{2.25F, 4.1F};

constexpr float kStandsStart = 8.5F;
constexpr float kRowDepth = 1.4F;  // The height of art/bench.svg.
constexpr int kRows = 5;
constexpr float kSeatWidth = 1.25F;

void walls(Node& floor) {
    const auto wall = [&floor](Vec2 place) -> Node& { return floor.child("Wall").at(place); };
    const Vec2 middle = kHalfArena + Vec2::one() * (kWallDepth / 2);
    for (const float way : {-1.F, 1.F}) {
        wall({way * middle.x, 0}).add<BoxCollider2D>(Vec2{kWallDepth, 2 * middle.y})->setMaterial(kWall);
        wall({0, way * middle.y}).add<BoxCollider2D>(Vec2{2 * middle.x, kWallDepth})->setMaterial(kWall);
        wall(kBulge * way).add<CircleCollider2D>(kBulgeRadius)->setMaterial(kWall);
    }
    for (const Vec2 corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight})
        wall(scale(kPost, corner)).add<CircleCollider2D>(kPostRadius)->setMaterial(kWall);
}

void bladeMarkers(Node& floor, ControllerRobotArena& match) {
    const auto spot = [&](Vec2 corner) -> Node& { return floor.child("Spot").at(scale(kBladeSpot, corner)); };
    match.posizioneLamaRotanteAltoSinistra = spot(kTopLeft);
    match.posizioneLamaRotanteAltoDestra = spot(kTopRight);
    match.posizioneLamaRotanteBassoSinistra = spot(kBottomLeft);
    match.posizioneLamaRotanteBassoDestra = spot(kBottomRight);
    match.posizioneLamaRotanteCentrale = spot({});

    std::size_t index = 0;
    for (const Vec2 corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft, Vec2{}})
        match.listaSafeZone.at(index++).posizione = floor.child("Zone").at(scale(kSafeZone, corner));
}

void turretMarkers(Node& floor, ControllerRobotArena& match) {
    const auto post = [&floor](Vec2 corner) -> Node& {
        const Vec2 aim = scale(kAim - kPost, corner);
        return floor.child("Post").at(scale(kPost, corner)).turned(signedAngle(Vec2::up(), aim));
    };
    match.rotazioneTorrettaLookDownRight = match.posizioneTorrettaAltoSinistra = post(kTopLeft);
    match.rotazioneTorrettaLookDownLeft = match.posizioneTorrettaAltoDestra = post(kTopRight);
    match.rotazioneTorrettaLookUpRight = match.posizioneTorrettaBassoSinistra = post(kBottomLeft);
    match.rotazioneTorrettaLookUpLeft = match.posizioneTorrettaBassoDestra = post(kBottomRight);
    match.rotazioneTorrettaLookUp = floor.child("Up");
    match.rotazioneTorrettaLookDown = floor.child("Down").turned(180);
}

/// `seats` spectators side by side, centred on `middle` of the stand.
void row(Node& stand, Vec2 middle, int seats, RandomStream& random) {
    constexpr std::array kFans{art::fanDome, art::fanBox, art::fanTall, art::fanCyclops};
    const int kinds = static_cast<int>(kFans.size());
    int kind = 0;
    for (int seat = 0; seat < seats; ++seat) {
        kind = (kind + random.range(1, kinds)) % kinds;  // Never its neighbour's twin.
        const float x = (static_cast<float>(seat) - static_cast<float>(seats - 1) / 2) * kSeatWidth;
        picture(stand, kFans.at(static_cast<std::size_t>(kind)), Order::kBackdrop + 1, middle + Vec2{x, 0})
            ->setFlipX(random.value() < 0.5F);
    }
}

}  // namespace

void arena(Node& root, ControllerRobotArena& match) {
    Node& floor = picture(root, art::arena, Order::kGround)->node();
    walls(floor);
    bladeMarkers(floor, match);
    turretMarkers(floor, match);
}

void stands(Node& root) {
    RandomStream random(7);
    const Vec2 size{widestView(kField).x, kRows * kRowDepth};
    for (const Giocatore side : kSides) {
        Node& end = root.child("Stand").turned(uprightFor(side));
        picture(end, art::bench, Order::kBackdrop, {0, -kStandsStart - size.y / 2})->setTiled(size);
        Node& fans = end.child("Fans");
        for (int index = 0; index < kRows; ++index) {
            const float y = -kStandsStart - (static_cast<float>(index) + 0.55F) * kRowDepth;
            row(fans, {0, y}, 14 + index % 2, random);
        }
        fans.add<Crowd>();

        // Seen on wide screens only.
        Node& flank = end.child("Flank").turned(90);
        row(flank, {0, -7.1F}, 13, random);
        row(flank, {0, -7.1F - kRowDepth}, 12, random);
        flank.add<Crowd>();
    }
}

}  // namespace brenvale::robot_arena
