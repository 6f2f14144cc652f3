#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "games/pinball/BumperPinball.h"
#include "games/pinball/Content.h"
#include "games/pinball/Toy.h"
#include "games/pinball/parts.h"

namespace brenvale::pinball {
namespace {

// Places and radii in world units, for the lower right quarter. The toys keep to the sides, so that a good
// shot reaches the rival. None can hold the ball: the aliens sit where it falls away on both sides, and the
// moons are sunk so far into the wall that they make no ledge.
constexpr Vec2 kAlien{4, 0};  // Clear of the score and exit tabs, and too near the wall to be passed.
constexpr float kAlienRadius = 0.6F;
constexpr Vec2 kMoon{-4.9F, -2.05F};
constexpr float kMoonRadius = 0.5F;
constexpr Vec2 kSlingshot{3.5F, -4.4F};
constexpr float kSaucerRadius = 1.15F;
/// Clear of the centre: a ball served inside the bumper would lose its push and drop straight down the drain.
constexpr float kOrbitRadius = 1.65F;

Toy& toy(Node& node, Sprite calm, Sprite struck, std::span<const AudioClip> sounds) {
    Toy& toy = *node.add<Toy>();
    toy.look = picture(node, calm);
    toy.struck = struck;
    toy.sounds = anyOf(sounds);
    toy.sparks = particles(node.child("Sparks"), Order::kAbove,
                           {.sprite = art::spark,
                            .burst = 7,
                            .lifetime = {0.25F, 0.45F},
                            .speed = {3, 7},
                            .size = {0.3F, 0.5F},
                            .spin = {-300, 300},
                            .palette = {Palette::kSun, Palette::kCream},
                            .drag = 4,
                            .endScale = 0.3F});
    return toy;
}

void alien(Node& root, Giocatore side) {
    Node& node = root.child("Alien").at(forSide(side, kAlien)).turned(uprightFor(side));
    node.add<CircleCollider2D>(kAlienRadius)->setMaterial({.friction = 0, .bounce = 1});
    roundShadow(node, kAlienRadius);
    Toy& alien = toy(node, art::alien, art::alienStruck, sound::squeak);
    alien.blinking = art::alienBlinking;
    alien.blinkEvery = bySide(side, 2.7F, 3.4F);
    swing(alien.look->node(), 12, bySide(side, 0.5F, 0.42F));
}

void moon(Node& root, Giocatore side) {
    Node& node = root.child("Moon").at(forSide(side, kMoon)).turned(uprightFor(side));
    node.add<CircleCollider2D>(kMoonRadius)->setMaterial({.friction = 0, .bounce = 0.7F});
    roundShadow(node, kMoonRadius, 0.15F);
    swing(toy(node, art::moon, art::moonStruck, sound::chime).look->node(), 8, 0.25F);
}

void slingshot(Node& root, Vec2 mirror) {
    Node& node = root.child("Slingshot").at(scale(kSlingshot, mirror));
    std::vector<Vec2> outline{{0.3F, 1.3F},    {0.12F, 1.2F},   {-0.82F, -0.9F},
                              {-0.64F, -1.1F}, {0.44F, -0.36F}, {0.44F, 1.18F}};
    for (Vec2& point : outline) point = scale(point, mirror);
    node.add<PolygonCollider2D>(outline)->setMaterial({.friction = 0, .bounce = 0.85F});
    toy(node, art::slingshot, art::slingshotStruck, sound::twang)
        .look->setFlipX(mirror.x < 0)
        .setFlipY(mirror.y < 0);
}

Transizione& warp(Node& node) {
    Transizione& warp =
        popping(node, {.secondsIn = 0.5F, .secondsOut = 0.4F, .springsIn = true, .springsOut = true});
    warp.animazioneEntrata.SUONO = warp.animazioneUscita.SUONO = true;
    warp.animazioneEntrata.suono.suono = {sound::saucerArrives};
    warp.animazioneUscita.suono.suono = {sound::saucerLeaves};
    return warp;
}

}  // namespace

void toys(Node& root) {
    for (const Giocatore side : kSides) {
        alien(root, side);
        moon(root, side);
        for (const float hand : {-1.F, 1.F}) slingshot(root, forSide(side, {hand, 1}));
    }
}

Node& saucer(Node& root, Ref<Body2D> ball) {
    Node& orbit = root.child("Orbit");
    orbit.add<Rotazione>()->rotazione = {0, 0, 0.36F};
    Node& node = orbit.child("Saucer").at({kOrbitRadius, 0}).hidden();
    node.add<CircleCollider2D>(kSaucerRadius)->setTrigger();
    roundShadow(node, kSaucerRadius, 0.45F);
    // It hovers: the ball passes underneath.
    Node& ship = node.child("Ship");
    picture(ship, art::saucer, Order::kPiece + 6)->node().add<Rotazione>()->rotazione = {0, 0, -1.3F};
    swing(picture(ship, art::pilot, Order::kPiece + 7)->node(), 18, 0.6F);

    const Ref<BumperPinball> bumper = node.add<BumperPinball>();
    bumper->meshBumper = ship;
    bumper->potenzaBumper = 13;
    bumper->pallina = ball;
    bumper->sogliaTimerVita = 30;
    bumper->suonoBumper = sound::zap;
    warp(node).animazioneEntrata.eventoAnimazioneFinita.evento.bind(bumper, &BumperPinball::AttivaBumper);
    return node;
}

}  // namespace brenvale::pinball
