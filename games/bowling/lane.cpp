/*
 * Builds the undrawn solid shape of the player's lane from boxes: boards, gutter floors, side
 * walls, and a pit closed by an end wall. The drawn hall uses the same layout measures, which
 * keeps the two in line.
 */
#include "engine/physics3d/BoxCollider3D.h"
#include "games/bowling/layout.h"
#include "games/bowling/parts.h"

namespace brenvale::bowling {
namespace {

constexpr PhysicsMaterial kBoards{.friction = 0.3F, .bounce = 0};
constexpr PhysicsMaterial kKickback{.friction = 0.02F, .bounce = 0.5F};
constexpr PhysicsMaterial kPit{.friction = 0.05F, .bounce = 0};

constexpr float kStart = -12;
constexpr float kPitDepth = 2.5F;
/// Leaves room past the end line for all the pins that the ball may be shoving.
constexpr float kPitEnd = kEndLine + 14;
constexpr float kBottom = -6;
constexpr float kTop = 20;
constexpr float kWallThickness = 3;

// Takes two opposite corners. On the left side x runs from -2.9 to -4.4, a size of -1.5, so x is
// made positive; y and z must come in rising order.
void block(Node& lane, Vec3 from, Vec3 to, PhysicsMaterial material) {
    const Vec3 size = to - from;
    lane.child("Block")
        .at((from + to) / 2)
        .add<BoxCollider3D>(size.withX(std::abs(size.x)))
        ->setMaterial(material);
}

}  // namespace

void laneColliders(Node& root) {
    Node& lane = root.child("Lane");
    block(lane, {-kHalfLane, kBottom, kStart}, {kHalfLane, 0, kDeckEnd}, kBoards);
    for (const float side : {-1.F, 1.F}) {
        const float inner = side * kHalfLane;
        const float outer = side * kHalfBay;
        // Up to the throw line the gutter is filled level with the boards; past it the floor drops
        // by 0.45.
        block(lane, {inner, kBottom, kStart}, {outer, 0, kThrowLine}, kBoards);
        block(lane, {inner, kBottom, kThrowLine}, {outer, -kGutterDepth, kDeckEnd}, kBoards);
        block(lane, {outer, kBottom, kStart}, {outer + side * kWallThickness, kTop, kPitEnd}, kKickback);
    }
    block(lane, {-kHalfBay, kBottom, kDeckEnd}, {kHalfBay, -kPitDepth, kPitEnd}, kPit);
    block(lane, {-kHalfBay, kBottom, kPitEnd}, {kHalfBay, kTop, kPitEnd + kWallThickness}, kPit);
}

}  // namespace brenvale::bowling
