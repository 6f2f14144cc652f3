#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/Palette.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "games/spaceships/Content.h"
#include "games/spaceships/layout.h"
#include "games/spaceships/parts.h"

namespace brenvale::spaceships {
namespace {

/// Red's start, in world units from the middle; blue's is opposite.
constexpr Vec2 kStart{0, -12};
/// The body's drag, as a rate a second. With the thrust it sets the top speed: thrust over drag, about 14
/// world units a second. More makes the ship stop sooner and stops it circling the black hole.
constexpr float kDrag = 1.4F;
constexpr float kThrust = 20;
/// The knock of an asteroid, in world units a second given to a ship of mass 1.
constexpr float kKnock = 8;
constexpr Vec3 kShadowOffset{0.3F, -0.3F};
constexpr Vec3 kTail{0, -1.3F};
/// The size to which a knock swells the ship, and for how many seconds.
constexpr float kJolt = 1.25F;
constexpr float kJoltSeconds = 0.3F;

void physique(Astronave& ship) {
    Node& node = ship.node();
    node.onLayer(kShipLayer);
    node.add<Body2D>()->setGravityScale(0).setMass(1).setDrag(kDrag).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kShipRadius)->setMaterial({.friction = 0, .bounce = 0.6F});
    ship.potenzaMotori = kThrust;
    ship.potenzaRimbalzo = kKnock;
}

void voice(Astronave& ship) {
    ship.rumoreMotore = ship.node().child("Engine").add<AudioPlayer>(sound::engine);
    ship.rumoreMotore->setLoop(true).setVolume(0).setPitch(bySide(ship.giocatore, 1.F, 1.12F));
    ship.suonoImpattoAsteroide = anyOf(sound::rockHit);
}

void aura(Astronave& ship) {
    const Color glow = bySide(ship.giocatore, Color::hex(0xFF8A70), Color::hex(0x6FB0FF));
    ship.coloreAurea = glow.withAlpha(0.5F);
    ship.coloreSfondo = glow.withAlpha(0);
    ship.spriteAurea = picture(ship.node(), art::aura, Order::kPiece - 2);
    ship.trailAurea = ship.node().child("Trail").add<TrailRenderer>();
    ship.trailAurea->setLifetime(0.45F).setSpacing(0.15F).setWidths(1.1F, 0).setOrder(Order::kPiece - 3);
}

void exhaust(Astronave& ship, Node& hull) {
    ship.particellaMotore = particles(hull.child("Exhaust").at(kTail), Order::kPiece - 1,
                                      {.sprite = art::flame,
                                       .rate = 40,
                                       .loops = true,
                                       .playsOnEnable = true,
                                       .lifetime = {0.18F, 0.32F},
                                       .speed = {4, 7},
                                       .size = {0.55F, 0.85F},
                                       .direction = {0, -1, 0},
                                       .spread = 14,
                                       .radius = 0.12F,
                                       .endScale = 0.25F,
                                       .fadeOut = 0.5F});
}

/// The pilot blinks, on a clock of its own for each side.
void pilot(Node& hull, Giocatore side) {
    Node& eyes = picture(hull, art::pilotEyes, 4, {0, 0.25F})->node();
    const float period = bySide(side, 2.9F, 3.4F);
    loop(eyes, Clip("Blink", period)
                   .squash(eyes, {{period - 0.16F, {1, 1}}, {period - 0.08F, {1, 0.1F}}, {period, {1, 1}}}));
}

void dress(Astronave& ship) {
    const Giocatore side = ship.giocatore;
    Node& node = ship.node();
    picture(node, art::shipShadow, Order::kShadow, kShadowOffset);
    ship.mesh = node.child("Hull").turned(bySide(side, 0.F, 180.F));
    Node& hull = *ship.mesh;
    hull.add<SortingGroup>(Order::kPiece);
    picture(hull, bySide(side, art::shipRed, art::shipBlue), 1);
    pilot(hull, side);
    exhaust(ship, hull);
    Node& bob = picture(hull, bySide(side, art::antennaRed, art::antennaBlue), 0, {0, 1.2F})->node();
    loop(bob, Clip("Antenna", 0.9F).turn(bob, {{0, -10}, {0.45F, 10}, {0.9F, -10}}));
}

/// Sparks fly where a rock strikes, and the ship jolts.
void knocks(Astronave& ship) {
    const Ref<ParticleEmitter> sparks = particles(ship.node().child("Sparks"), Order::kAbove,
                                                  {.sprite = art::sparkle,
                                                   .burst = 12,
                                                   .lifetime = {0.25F, 0.45F},
                                                   .speed = {5, 10},
                                                   .size = {0.35F, 0.7F},
                                                   .spin = {-200, 200},
                                                   .palette = {Palette::kSun, Palette::kCream},
                                                   .drag = 4,
                                                   .endScale = 0.3F});
    const Ref<Node> hull = ship.mesh;
    ship.eventoImpatto.bind(sparks, [sparks, hull](Vec2 point) {
        sparks->node().setPosition(Vec3(point));
        sparks->play();
        VelmoTween::Punch(hull, kJolt, 1, kJoltSeconds);
    });
}

}  // namespace

Ref<Astronave> ship(Node& root, ControllerAstronavi& match, Giocatore side) {
    // The stick comes first, so that the ship sees its steering in the same frame.
    const Ref<JoystickMobile> stick = screenJoystick(root, side);
    Node& node = root.child(bySide(side, "Red ship", "Blue ship")).at(forSide(side, kStart));
    const Ref<Astronave> ship = node.add<Astronave>();
    ship->giocatore = side;
    ship->controller = match;
    ship->joystick = stick;
    stick->eventoOnPress.bind(ship, &Astronave::OnPress);
    stick->eventoOnKeep.bind(ship, &Astronave::OnKeep);
    stick->eventoOnRelease.bind(ship, &Astronave::OnRelease);
    physique(*ship);
    voice(*ship);
    aura(*ship);
    dress(*ship);
    knocks(*ship);
    return ship;
}

}  // namespace brenvale::spaceships
