#include <array>

#include "VelmoFramework/Scripts/motion/Segui.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/dung-beetles/Content.h"
#include "games/dung-beetles/PallinaLetame.h"
#include "games/dung-beetles/WaypontStercorari.h"
#include "games/dung-beetles/layout.h"
#include "games/dung-beetles/parts.h"

namespace brenvale::dung_beetles {
namespace {

/// World units of ink round the filling.
constexpr float kOutline = 0.08F;
/// World units rolled for full growth: about three lengths of the meadow between the finish lines.
constexpr float kFullGrowthDistance = 60;

/// Far enough from the ball, in world units, that the zones cover the meadow wherever the ball is.
constexpr float kFar = 40;

/// A zone about the ball, from `low` to `high`, and the goal in it, both as blue sees them with the ball at
/// the origin. Blue pushes upward, so every goal leads round to below the ball and then through it.
struct Zone {
    Vec2 low;
    Vec2 high;
    Vec2 goal;
};

// The left half, which is mirrored for the right. Bands across: above the ball, beside it, below it.
constexpr float kAbove = 0.8F;
constexpr float kBelow = -1.6F;
constexpr float kCore = 1;
constexpr float kFlank = 2.9F;
constexpr std::array kLeftZones{
    // Straight below: shove through the middle.
    Zone{{-kCore, -kFar}, {0, kAbove}, {0, 1.5F}},
    // Below and to the side: get under the ball.
    Zone{{-kFar, -kFar}, {-kCore, kBelow}, {0, -3.4F}},
    // Beside it: go down past it, the nearer wide of it.
    Zone{{-kFlank, kBelow}, {-kCore, kAbove}, {-3.6F, -2}},
    Zone{{-kFar, kBelow}, {-kFlank, kAbove}, {-3.2F, -3}},
    // Above it: go round, first sideways and then down.
    Zone{{-kFlank, kAbove}, {0, kFar}, {-4, 2.4F}},
    Zone{{-kFar, kAbove}, {-kFlank, kFar}, {-3.6F, -0.6F}},
};

void zone(Node& zones, Vec2 low, Vec2 high, Vec2 goal) {
    Node& node = zones.child("Zone").at((low + high) / 2);
    node.add<BoxCollider2D>(high - low)->setTrigger().ignoreLayers(~LayerMask(kBeetleLayer));
    node.add<WaypontStercorari>()->posizione = zones.child("Goal").at(goal);
}

}  // namespace

Ref<PallinaLetame> ball(Node& root, ControllerStercorari& match) {
    Node& node = root.child("Dung ball");
    const Ref<PallinaLetame> ball = node.add<PallinaLetame>();
    ball->myRigidbody =
        node.add<Body2D>()->setGravityScale(0).setDrag(1).setAngularDrag(2).setCanSleep(false);
    ball->colliderCerchio = node.add<CircleCollider2D>(kBallRadius.x);
    ball->colliderCerchio->setMaterial({.friction = 0.1F, .bounce = 0.4F});
    ball->intervalloCollider = kBallRadius;
    ball->intervalloMassa = {1.2F, 5};
    ball->intervalloInner = kBallRadius;
    ball->intervalloOutline = kBallRadius + Vec2::one() * kOutline;
    ball->distanzaMassimaIngrandimento = kFullGrowthDistance;
    ball->controller = match;
    ball->bordo = picture(node, art::ballOutline, Order::kPiece - 2)->node();
    ball->inner = picture(node, art::ball, Order::kPiece - 1)->node();
    shapedShadow(*ball->bordo, art::ballOutline, {0.2F, -0.25F});
    return ball;
}

void guideZones(Node& root, const PallinaLetame& ball) {
    Node& zones = root.child("Guide zones");
    // A body of their own, so that following the ball moves them as one rather than rebuilding each.
    zones.add<Body2D>()->setKinematic();
    const Ref<Segui> follow = zones.add<Segui>();
    follow->target = ball.node();
    for (const Zone& left : kLeftZones) {
        zone(zones, left.low, left.high, left.goal);
        zone(zones, {-left.high.x, left.low.y}, {-left.low.x, left.high.y}, {-left.goal.x, left.goal.y});
    }
}

}  // namespace brenvale::dung_beetles
