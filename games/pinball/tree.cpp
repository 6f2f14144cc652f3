#include "VelmoFramework/Scripts/motion/GravitySetter.h"
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "app/game-parts/LimitaVelocita.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/pinball/Content.h"
#include "games/pinball/PallaPinball.h"
#include "games/pinball/entry.h"
#include "games/pinball/layout.h"
#include "games/pinball/parts.h"

namespace brenvale::pinball {
namespace {

/// Points; more makes a longer match.
constexpr int kWinningScore = 5;
/// Seconds of play before the saucer comes; more keeps the table bare for longer.
constexpr float kSecondsUntilSaucer = 14;
/// The ball's top speed, in world units a second; more makes shots faster.
constexpr float kTopBallSpeed = 22;
/// In world units from the middle. Off centre, or the first ball would drop between the flippers.
constexpr Vec2 kBallStart{1.15F, 0};
/// A y in world units from the middle. A ball that rolls down a flipper crosses this late, so a slow computer
/// misses it. One that is cradled lies far short of it, so the computer lets that go.
constexpr float kComputerLine = 7.4F;

void ball(Node& root, ControllerPinball& match) {
    Node& node = root.child("Ball").at(kBallStart).tagged(kBallTag);
    picture(node, art::ball, Order::kPiece + 5);
    match.ombraPallina = picture(node, art::ballShadow, Order::kShadow, {0.08F, 0, 0})->node();
    match.pallina = node.add<Body2D>()->setKinematic().setDrag(0.15F).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kBallRadius)->setMaterial({.friction = 0, .bounce = 0});
    node.add<LimitaVelocita>()->velocitaMassima = kTopBallSpeed;
    node.add<PallaPinball>();
    node.add<TrailRenderer>()
        ->setLifetime(0.25F)
        .setWidths(1.7F * kBallRadius, 0.05F)
        .setColors(Palette::kIce.withAlpha(0.8F), Palette::kSea.withAlpha(0.45F))
        .setOrder(Order::kShadow + 1);
}

}  // namespace

void tree(Node& root) {
    ControllerPinball& match = *root.add<ControllerPinball>();
    match.punteggioPerVincere = kWinningScore;
    // The computer draws at every physics step, so above a half it hardly ever flips late.
    match.intervalloDifficoltaMedium = {0.3F, 0.55F};
    match.sogliaTimerBumper = kSecondsUntilSaucer;
    match.suonoPerso = sound::drain;
    match.limitePorta = root.child("Goal line").at({0, kGoalLine});
    match.limiteCPU = root.child("Computer's line").at({0, kComputerLine});
    GravitySetter& gravity = *root.add<GravitySetter>();
    gravity.dimensioni = Dimensioni::Dimensione2D;
    gravity.vettoreGravita = kGravity;

    camera2D(root, kField, Palette::kSea);
    backdrop(root, art::carpet, kField);
    flippers(root, match, cabinet(root, match));
    toys(root);
    ball(root, match);
    match.bumper = saucer(root, match.pallina);
}

}  // namespace brenvale::pinball
