#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/football/Content.h"
#include "games/football/layout.h"
#include "games/football/parts.h"

namespace brenvale::football {
namespace {

/// The boards give back this much of the ball's speed.
constexpr float kBoardsBounce = 0.75F;
constexpr int kNetOrder = Order::kPiece + 30;
/// How far past the goal line the ball must be to count, in world units.
constexpr float kOverTheLine = 0.6F;

/// The boards round the pitch, with a net behind each goal mouth.
std::vector<Vec2> boards() {
    std::vector<Vec2> points = roundedRectangle(kHalfPitch * 2, kCornerRadius);
    const auto quarter = std::ssize(points) / 4;
    // Red's comes later round the pitch, so it goes in first.
    for (const Giocatore side : kSides) {
        const float line = -kHalfPitch.y;
        const float back = line - kGoalDepth;
        points.insert(points.begin() + quarter * bySide(side, 3, 1),
                      {forSide(side, {-kHalfGoal, line}), forSide(side, {-kHalfGoal, back}),
                       forSide(side, {kHalfGoal, back}), forSide(side, {kHalfGoal, line})});
    }
    return points;
}

Ref<Node> goal(Node& root, Giocatore side) {
    const float depth = kGoalDepth - kOverTheLine;
    Node& net =
        root.child("Goal").at(forSide(side, {0, -kHalfPitch.y - kOverTheLine - depth / 2})).tagged(kGoalTag);
    net.add<BoxCollider2D>(Vec2{2 * kHalfGoal, depth})->setTrigger();
    // Over the ball in it, yet drawn with the pieces, from the same page.
    return picture(root, art::goal, kNetOrder, forSide(side, {0, -kHalfPitch.y}))
        ->node()
        .turned(uprightFor(side));
}

/// A flag in each of the side's corners, which flutters.
void corner(Node& root, Giocatore side) {
    constexpr Vec2 kInset{0.75F, 0.75F};
    for (const float hand : {-1.F, 1.F}) {
        const Vec2 place = forSide(side, scale(kHalfPitch - kInset, {hand, -1}));
        Node& pole = root.child("Corner").at(place);
        Node& flag = picture(pole, art::cornerFlag, Order::kPiece + 20)->node();
        swing(flag, 12, 0.7F + 0.1F * hand);
    }
}

}  // namespace

std::array<Ref<Node>, 2> pitch(Node& root) {
    Node& node = root.child("Pitch");
    // The pitch is drawn from the halfway line to red's end, and mirrored for blue's.
    picture(node, art::pitchHalf, Order::kGround);
    picture(node, art::pitchHalf, Order::kGround)->setFlipY(true);
    node.child("Boards")
        .tagged(kWallTag)
        .add<EdgeCollider2D>(boards(), EdgeCollider2D::Ends::Loop)
        ->setMaterial({.friction = 0, .bounce = kBoardsBounce});
    for (const Giocatore side : kSides) corner(node, side);
    return {goal(node, Giocatore::ROSSO), goal(node, Giocatore::BLU)};
}

}  // namespace brenvale::football
