#include <array>

#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "games/racing/CheckpointMacchinina.h"
#include "games/racing/Content.h"
#include "games/racing/PistaMacchinine.h"
#include "games/racing/WaypointMacchinina.h"
#include "games/racing/layout.h"
#include "games/racing/parts.h"
#include "games/racing/trackLine.h"

namespace brenvale::racing {
namespace {

/// Samples by which the two halves of the road overlap at each seam, so that no point of the road lies in
/// neither.
constexpr int kSeamOverlap = 4;
/// A checkpoint's thickness, and how far it reaches into the walls, in world units.
constexpr float kGateThickness = 0.3F;
constexpr float kGateIntoWalls = 0.5F;
/// A waypoint's reach, in world units: more forgives a wider line.
constexpr float kWaypointRadius = 0.75F;

/// A point of the computer's route: a sample of the middle line, and how far inside it.
struct RoutePoint {
    int sample;
    float inside;
};

/// The route starts where blue stands and keeps to its lane round the start, clear of a red car that has
/// not moved; elsewhere it cuts into each bend, as a driver who knows the track would.
constexpr std::array kRoute{
    RoutePoint{8, kLaneOffset},   RoutePoint{32, 0.17F},   RoutePoint{56, 0.51F},  RoutePoint{80, 0.51F},
    RoutePoint{104, 0},           RoutePoint{128, 0.42F},  RoutePoint{152, 0.59F}, RoutePoint{176, 0.17F},
    RoutePoint{200, -0.17F},      RoutePoint{224, -0.42F}, RoutePoint{248, 0.51F}, RoutePoint{272, 0.51F},
    RoutePoint{296, 0},           RoutePoint{320, 0.42F},  RoutePoint{344, 0.59F}, RoutePoint{362, 0.59F},
    RoutePoint{378, kLaneOffset},
};

/// One trigger of two overlapping halves: a car that crosses from one into the other stays on the road.
void road(Node& track) {
    constexpr int kHalf = kLineSamples / 2;
    const auto half = [](int first, int last) {
        std::vector<Vec2> outline = lineBeside(-kHalfRoad, first, last);
        const std::vector<Vec2> inner = lineBeside(kHalfRoad, first, last);
        outline.insert(outline.end(), inner.rbegin(), inner.rend());
        return outline;
    };
    track.child("Road")
        .tagged(kRoadTag)
        .add<PolygonCollider2D>(half(-kSeamOverlap, kHalf + kSeamOverlap))
        ->addOutline(half(kHalf - kSeamOverlap, kLineSamples + kSeamOverlap))
        .setTrigger();
}

void walls(Node& track) {
    const PhysicsMaterial hay{.friction = 0, .bounce = 0.25F};
    track.child("Infield wall")
        .add<EdgeCollider2D>(wallLine(kInnerWall), EdgeCollider2D::Ends::Loop)
        ->setMaterial(hay);
    track.child("Outer wall")
        .add<EdgeCollider2D>(wallLine(-kOuterWall), EdgeCollider2D::Ends::Loop)
        ->setMaterial(hay);
}

/// Across the whole way from wall to wall, so that no car passes it unseen.
void checkpoints(Node& track) {
    for (int number = 0; number < static_cast<int>(kCheckpointSamples.size()); ++number) {
        const int sample = kCheckpointSamples[static_cast<std::size_t>(number)];
        Node& gate = track.child("Checkpoint")
                         .at(besideTheLine(sample, (kInnerWall - kOuterWall) / 2))
                         .turned(signedAngle(Vec2::up(), lineDirection(sample)));
        gate.add<BoxCollider2D>(Vec2{kInnerWall + kOuterWall + 2 * kGateIntoWalls, kGateThickness})
            ->setTrigger();
        gate.add<CheckpointMacchinina>()->numeroCheckPoint = number;
    }
}

void route(Node& track) {
    for (int number = 0; number < static_cast<int>(kRoute.size()); ++number) {
        const RoutePoint point = kRoute[static_cast<std::size_t>(number)];
        Node& waypoint = track.child("Waypoint").at(besideTheLine(point.sample, point.inside));
        waypoint.add<CircleCollider2D>(kWaypointRadius)->setTrigger();
        waypoint.add<WaypointMacchinina>()->numeroWaypoint = number;
    }
}

}  // namespace

void course(Node& root) {
    Node& track = picture(root, art::track, Order::kGround)->node();
    track.add<PistaMacchinine>();
    road(track);
    walls(track);
    checkpoints(track);
    route(track);
}

}  // namespace brenvale::racing
