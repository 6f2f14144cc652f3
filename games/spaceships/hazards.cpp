#include "app/content/kit/Attractor.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/spaceships/Content.h"
#include "games/spaceships/ScreenCorner.h"
#include "games/spaceships/layout.h"
#include "games/spaceships/parts.h"

namespace brenvale::spaceships {
namespace {

/// Opposite corners of the area where stars come out, in world units from the middle. The black hole
/// stands at the first.
constexpr Vec2 kStarAreaCorner{6, 3.5F};
constexpr Vec2 kStarAreaOtherCorner{-6, -3.5F};

/// The hole's pull, as an acceleration in world units a second squared, and its reach in world units. The
/// pull is under a fifth of a ship's thrust, the least that the computer flies at on Easy, so that it can
/// always fly out.
constexpr float kHolePull = 3.8F;
constexpr float kHoleReach = 5.5F;
/// Seconds a turn of the hole's swirls; more turns them slower.
constexpr float kSwirlLap = 5;

/// Seconds for the asteroids to sweep across and back; more sweeps them slower. And how far they go
/// either way, in world units.
constexpr float kSweepSeconds = 16;
constexpr float kSweep = 7;

/// The radius that the big rock and its shadow are drawn at.
constexpr float kBigRockRadius = 1.8F;

struct Rock {
    Sprite sprite;
    Vec2 place;
    float radius;
    float spinSeconds;
};

}  // namespace

void bounds(Node& root, ControllerAstronavi& match) {
    Node& space = root.child("Space");
    match.limiteAltoDx = space.child("Top right");
    match.limiteAltoDx->add<ScreenCorner>(Vec2{1, 1});
    match.limiteBassoSx = space.child("Bottom left");
    match.limiteBassoSx->add<ScreenCorner>(Vec2{0, 0});
    match.limiteBox1 = marker(space, kStarAreaCorner);
    match.limiteBox2 = marker(space, kStarAreaOtherCorner);
}

void star(Node& root, ControllerAstronavi& match) {
    Node& node = root.child("Star").tagged(kStarTag);
    node.add<CircleCollider2D>(kStarRadius)->setTrigger().setEnabled(false);
    Node& look = node.child("Look");
    picture(look, art::starGlow, Order::kPiece + 1);
    Node& body = picture(look, art::star, Order::kPiece + 2)->node();
    Node& eyes = picture(body, art::starEyes, Order::kPiece + 3, {0, 0.1F})->node();
    loop(look, Clip("Twinkle", 1.6F)
                   .turn(body, {{0, -8}, {0.8F, 8}, {1.6F, -8}})
                   .scale(look, {{0, 1}, {0.4F, 1.08F}, {0.8F, 1}, {1.2F, 1.08F}, {1.6F, 1}})
                   .squash(eyes, {{1.1F, {1, 1}}, {1.16F, {1, 0.1F}}, {1.24F, {1, 1}}}));
    particles(look.child("Sparkles"), Order::kPiece,
              {.sprite = art::sparkle,
               .rate = 5,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {0.5F, 0.9F},
               .speed = {0.6F, 1.4F},
               .size = {0.35F, 0.6F},
               .spin = {-90, 90},
               .radius = 0.9F,
               .endScale = 0.2F});
    match.stella = node;
    match.suonoStella = sound::starCaught;
    match.suonoStellaCreata = sound::starAppears;
}

void blackHole(Node& root, ControllerAstronavi& match) {
    Node& node = root.child("Black hole").hidden();
    node.add<CircleCollider2D>(kHoleCoreRadius)
        ->setMaterial({.friction = 0, .bounce = 0.5F})
        .setEnabled(false);
    const Ref<Attractor> pull = node.add<Attractor>();
    pull->strength = kHolePull;
    pull->radius = kHoleReach;
    pull->layers = kShipLayer;
    pull->followsScale = true;

    Node& outer = picture(node, art::holeHalo, Order::kGround + 5)->node();
    Node& swirl = picture(node, art::holeSwirl, Order::kGround + 6)->node();
    picture(node, art::holeCore, Order::kGround + 7);
    loop(swirl, Clip("Swirl", kSwirlLap).turn(swirl, {{0, 0}, {kSwirlLap, 360}}, Ease::Linear));
    loop(outer, Clip("Halo", kSwirlLap * 2).turn(outer, {{0, 0}, {kSwirlLap * 2, -360}}, Ease::Linear));
    match.bucoNero = node;
    match.suonoBucoNero = silentLoop(node, sound::hole);
}

void asteroids(Node& root, ControllerAstronavi& match) {
    Node& belt = root.child("Asteroids");
    belt.add<Body2D>()->setKinematic();
    const Ref<Muovi> sweep = belt.add<Muovi>();
    sweep->vettoreMovimento = {kSweep, 0, 0};
    sweep->velocita = 1 / kSweepSeconds;
    sweep->timeIndipendent = false;
    sweep->isPlaying = false;
    match.movimentoAsteroide = sweep;

    const Rock rocks[] = {
        {art::asteroidBig, {-3, 10}, 1.8F, 9},
        {art::asteroidBig, {-3, -10}, 1.8F, -11},
        {art::asteroidSmall, {6, 14}, 1.1F, 6},
        {art::asteroidSmall, {6, -14}, 1.1F, -7},
    };
    for (const Rock& rock : rocks) {
        Node& node = belt.child("Asteroid").at(rock.place).tagged(kAsteroidTag);
        node.add<CircleCollider2D>(rock.radius)->setMaterial({.friction = 0, .bounce = 0.6F});
        picture(node, art::rockShadow, Order::kShadow, {0.25F, -0.25F})
            ->node()
            .scaled(rock.radius / kBigRockRadius);
        Node& stone = picture(node, rock.sprite, Order::kPiece - 5)->node();
        const float lap = std::abs(rock.spinSeconds);
        const float turn = rock.spinSeconds > 0 ? 360.F : -360.F;
        loop(stone, Clip("Spin", lap).turn(stone, {{0, 0}, {lap, turn}}, Ease::Linear));
    }
}

}  // namespace brenvale::spaceships
