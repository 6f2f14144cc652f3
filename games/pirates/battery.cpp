/*
 * Builds the island in the middle of the channel and fills in what the rules need to shoot from
 * it: the cannon mouths, the muzzle smoke and a pool of balls. `battery` makes one blast emitter
 * and gives it to the recipe for the balls, so they all share it. Each ball is wired to the rules
 * and to that blast as it is built, and from then on `PallaCannone` flies it.
 */
#include <array>

#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/pirates/Content.h"
#include "games/pirates/ControllerPirati.h"
#include "games/pirates/PallaCannone.h"
#include "games/pirates/layout.h"
#include "games/pirates/parts.h"

namespace brenvale::pirates {
namespace {

/// The cannons on the tower, in degrees anticlockwise from the right. Each leans toward one ship, so a
/// ball meets a wall about once on its way.
constexpr std::array kCannonDegrees{62.F, 118.F, 242.F, 298.F};
/// World units from the middle of the island to a cannon's trunnions, and on to its mouth.
constexpr float kCannonRadius = 0.55F;
constexpr float kMouthRadius = 1.15F;

/// A fresh ball's speed in world units a second, and what each wall bounce adds from the sixth.
constexpr float kBallSpeed = 6;
constexpr float kBallSpeedPerBounce = 0.6F;
/// More than the cannons ever have out at once.
constexpr int kBallsInPool = 10;

// From the bottom up: island, cannons, tower, then the balls, which also pass over the shields at
// `Order::kPiece + 5`.
constexpr int kIslandOrder = Order::kGround + 5;
constexpr int kCannonOrder = kIslandOrder + 3;
constexpr int kBallOrder = Order::kPiece + 20;
constexpr Color kSmoke = Color::hex(0xF4EEE6);
constexpr Color kFlame = Color::hex(0xFF9F2E);

// Both sprays go along z, the axis that `battery` points down the barrel at each mouth. Only the
// smoke is returned; the flash hangs under its node, so it moves and turns with it.
Ref<ParticleEmitter> muzzleSmoke(Node& root) {
    const Ref<ParticleEmitter> smoke = particles(root.child("Muzzle smoke"), Order::kAbove,
                                                 {.sprite = art::puff,
                                                  .burst = 7,
                                                  .lifetime = {0.45F, 0.8F},
                                                  .speed = {0.6F, 2.6F},
                                                  .size = {0.45F, 0.8F},
                                                  .angle = {0, 360},
                                                  .startColor = kSmoke,
                                                  .direction = {0, 0, 1},
                                                  .spread = 35,
                                                  .flat = false,
                                                  .drag = 3,
                                                  .endScale = 1.8F,
                                                  .fadeOut = 0.6F});
    particles(smoke->node().child("Flash"), Order::kAbove + 1,
              {.sprite = art::puff,
               .burst = 4,
               .lifetime = {0.1F, 0.18F},
               .speed = {1, 3},
               .size = {0.35F, 0.55F},
               .angle = {0, 360},
               .palette = {Palette::kSun, kFlame},
               .direction = {0, 0, 1},
               .spread = 30,
               .flat = false,
               .endScale = 0.3F,
               .fadeOut = 0.2F});
    return smoke;
}

/// Fire and splinters where a ball strikes a ship.
Ref<ParticleEmitter> blast(Node& root) {
    return particles(root.child("Blast"), Order::kAbove + 2,
                     {.sprite = art::puff,
                      .burst = 12,
                      .lifetime = {0.25F, 0.5F},
                      .speed = {1.5F, 4.5F},
                      .size = {0.4F, 0.8F},
                      .angle = {0, 360},
                      .palette = {Palette::kSun, kFlame, kSmoke},
                      .drag = 5,
                      .endScale = 0.4F,
                      .fadeOut = 0.3F});
}

/// The tree of one pooled ball.
Tree ball(Ref<ControllerPirati> match, Ref<ParticleEmitter> burst) {
    // The recipe runs after `ball` has returned, so it holds its own copies of both references.
    return [match, burst](Node& node) {
        node.tagged(Tags::kPalla).onLayer(kBallLayer);
        const Ref<Body2D> body = node.add<Body2D>();
        body->setGravityScale(0).lockRotation().setMaterial({.friction = 0, .bounce = 1});
        // Leaving out both ball layers lets balls pass through each other, before and after a
        // gate.
        node.add<CircleCollider2D>(kBallRadius)
            ->ignoreLayers(LayerMask(kBallLayer, kBallPastGateLayer, Layers::kTouch));
        // The picture, shadow and pop-in sit on a child, apart from the collider and the trail.
        // The pop-in plays whenever a pooled ball is switched on again.
        Node& look = node.child("Look");
        picture(look, art::ball, kBallOrder);
        roundShadow(look, kBallRadius * 1.1F, 0.25F);
        popping(look, {.secondsIn = 0.15F, .onEnable = true, .realTime = false});
        // The trail lasts a fixed time, so it lengthens with speed: about 1.3 units at 6 and 4.4
        // at 20.
        node.add<TrailRenderer>()
            ->setLifetime(0.22F)
            .setWidths(1.6F * kBallRadius, 0.04F)
            .setColors(kSmoke.withAlpha(0.6F), kSmoke.withAlpha(0))
            .setOrder(kBallOrder - 1);

        const Ref<PallaCannone> palla = node.add<PallaCannone>();
        // Must be set before the ball's first frame, when `PallaCannone` copies it as the speed
        // that resets return to. The top speed is not set here and stays at the class's 20.
        palla->velocita = kBallSpeed;
        palla->incrementoVelocita = kBallSpeedPerBounce;
        palla->controller = match;
        palla->body = body;
        palla->eventoEsploso.bind(burst, [burst](Vec3 place) {
            // Moved first, so that the burst starts where this ball struck and not where the last
            // one did. The emitter is outside the ball's node, so switching the ball off does not
            // cut it short.
            burst->node().setPosition(place);
            burst->play();
        });
    };
}

}  // namespace

void battery(Node& root, const Ref<ControllerPirati>& match) {
    Node& island = root.child("Island");
    picture(island, art::island, kIslandOrder);
    for (const float degrees : kCannonDegrees) {
        // The cannon is drawn pointing up, hence the 90 degrees taken off: the one at 62 is turned
        // by -28. Its mouth lies at about (0.54, 1.02) from the island's middle.
        const Vec2 along = rotated(Vec2::right(), degrees);
        picture(island, art::cannon, kCannonOrder, Vec3{along * kCannonRadius, 0})
            ->node()
            .turned(degrees - 90);
        // The mouths are appended in the order of `kCannonDegrees`: the first two face blue's end,
        // the last two red's. A second call with the same rules would add them again.
        match->bocchePalleCannone.emplace_back(
            island.child("Mouth")
                .at(Vec3{along * kMouthRadius, 0})
                .setLocalRotation(Quat::lookRotation(Vec3{along, 0}, Vec3::back())));
    }
    // One order above the cannons, so that it covers their inner ends.
    picture(island, art::tower, kCannonOrder + 1);
    match->particella = muzzleSmoke(root);
    match->poolPalleCannone = poolOf(root, "Ball", ball(match, blast(root)), kBallsInPool);
}

}  // namespace brenvale::pirates
