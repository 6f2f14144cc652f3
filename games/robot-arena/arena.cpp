/*
 * Builds the floor with its walls and corner posts, and gives the controller its marker nodes for
 * blades, safe zones and turrets. Measures are stated for one corner and mirrored into the others
 * by sign vectors. The markers hold places and directions, and they must be set before a robot
 * looks for a safe zone.
 */
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/ControllerRobotArena.h"
#include "games/robot-arena/layout.h"
#include "games/robot-arena/parts.h"

namespace brenvale::robot_arena {
namespace {

// Signs that mirror a measure into a corner: {2.25, 4.1} scaled by {-1, 1} gives {-2.25, 4.1}.
constexpr Vec2 kTopLeft{-1, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{-1, -1};
constexpr Vec2 kBottomRight{1, -1};
constexpr float kWallDepth = 4;
// Without friction a robot pressed against a wall slides along it instead of sticking.
constexpr PhysicsMaterial kWall{.friction = 0, .bounce = 0.3F};
/// On its blade's hatch, halfway between two lines of fire.
constexpr Vec2 kSafeZone{2.25F, 4.1F};

void walls(Node& floor) {
    const auto wall = [&floor](Vec2 place) -> Node& { return floor.child("Wall").at(place); };
    // Moving out by half the depth puts the inner faces exactly on kHalfArena: a half width of 5
    // would centre the wall at 7 and make it span 5 to 9. Lengths of twice this value make the
    // boxes overlap in the corners, which leaves no gap.
    const Vec2 middle = kHalfArena + Vec2::one() * (kWallDepth / 2);
    for (const float way : {-1.F, 1.F}) {
        wall({way * middle.x, 0}).add<BoxCollider2D>(Vec2{kWallDepth, 2 * middle.y})->setMaterial(kWall);
        wall({0, way * middle.y}).add<BoxCollider2D>(Vec2{2 * middle.x, kWallDepth})->setMaterial(kWall);
        wall(kBulge * way).add<CircleCollider2D>(kBulgeRadius)->setMaterial(kWall);
    }
    // These posts stand where the turret markers are and block robots whether or not a turret is
    // out.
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

    // The order must match listaSafeZone: clockwise from the top left, then the centre. It differs
    // from the order of the blade spots above. The empty vector scales to the centre.
    std::size_t index = 0;
    for (const Vec2 corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft, Vec2{}})
        match.listaSafeZone.at(index++).posizione = floor.child("Zone").at(scale(kSafeZone, corner));
}

void turretMarkers(Node& floor, ControllerRobotArena& match) {
    const auto post = [&floor](Vec2 corner) -> Node& {
        // Mirrors the line from post to aim, and the turn then lays the node's up axis along it.
        // An aim 3 to the left of the post and 3 below it would need a turn of 135 degrees.
        const Vec2 aim = scale(kAim - kPost, corner);
        return floor.child("Post").at(scale(kPost, corner)).turned(signedAngle(Vec2::up(), aim));
    };
    // One node gives both the place and the rotation of a corner turret, so moving or turning it
    // affects both uses.
    match.rotazioneTorrettaLookDownRight = match.posizioneTorrettaAltoSinistra = post(kTopLeft);
    match.rotazioneTorrettaLookDownLeft = match.posizioneTorrettaAltoDestra = post(kTopRight);
    match.rotazioneTorrettaLookUpRight = match.posizioneTorrettaBassoSinistra = post(kBottomLeft);
    match.rotazioneTorrettaLookUpLeft = match.posizioneTorrettaBassoDestra = post(kBottomRight);
    match.rotazioneTorrettaLookUp = floor.child("Up");
    match.rotazioneTorrettaLookDown = floor.child("Down").turned(180);
}

}  // namespace

void arena(Node& root, ControllerRobotArena& match) {
    Node& floor = picture(root, art::arena, Order::kGround)->node();
    walls(floor);
    bladeMarkers(floor, match);
    turretMarkers(floor, match);
}

}  // namespace brenvale::robot_arena
