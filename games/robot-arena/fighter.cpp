/*
 * Assembles one robot with its body, settings, pictures, particles and life gauge. fighter makes
 * the node and fills in the Robot first, then looks reads the side from it and adds the visible
 * parts. Robot receives the pointer, sparks and tint that it drives itself, and RobotLook receives
 * the pieces that it updates from the robot's state.
 */
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/RobotLook.h"
#include "games/robot-arena/layout.h"
#include "games/robot-arena/parts.h"

namespace brenvale::robot_arena {
namespace {

/// Clear of the middle blade, and of the countdown's digits.
constexpr Vec2 kStart{0, -2.6F};
// Stated once and passed through forSide, so both gauges follow from this one place.
constexpr Vec2 kBattery{-0.6F, -7.85F};
constexpr Vec2 kCharge{5, 0.56F};
constexpr Color kSteel = Color::hex(0x8B8FA8);

// A single burst without a loop; Robot plays it anew at each hit that counts.
Ref<ParticleEmitter> sparks(Node& node) {
    return particles(node.child("Sparks"), Order::kAbove + 5,
                     {.sprite = art::spark,
                      .burst = 7,
                      .lifetime = {0.25F, 0.45F},
                      .speed = {5, 10},
                      .size = {0.16F, 0.28F},
                      .palette = {Palette::kSun, Color::hex(0xFFA62B), Color::white()},
                      .radius = 0.4F,
                      .drag = 4,
                      .alignsToMotion = true});
}

void effects(Node& node, RobotLook& look) {
    // Runs from the start, because RobotLook switches its emission on and off but never calls play
    // on it.
    look.dust = particles(node.child("Dust"), Order::kShadow - 1,
                          {.rate = 30,
                           .loops = true,
                           .playsOnEnable = true,
                           .speed = {0.1F, 0.5F},
                           .size = {0.25F, 0.45F},
                           .startColor = Color::white().withAlpha(0.7F),
                           .radius = 0.45F,
                           .endScale = 0.2F});
    // Loops but does not start by itself: RobotLook plays it once life falls below 0.35 of the
    // full amount. At 9 puffs a second living up to 0.9 seconds, about 8 are in the air.
    look.smoke = particles(node.child("Smoke"), Order::kPiece + 1,
                           {.rate = 9,
                            .loops = true,
                            .lifetime = {0.6F, 0.9F},
                            .speed = {0.8F, 1.4F},
                            .size = {0.3F, 0.45F},
                            .startColor = Palette::kInk.withAlpha(0.45F),
                            .radius = 0.5F,
                            .endScale = 2.2F});
    look.wreckage = particles(node.child("Wreckage"), Order::kAbove + 6,
                              {.sprite = art::nut,
                               .burst = 18,
                               .lifetime = {1.2F, 1.8F},
                               .speed = {4, 12},
                               .size = {0.35F, 0.55F},
                               .spin = {-400, 400},
                               .palette = {Color::white(), Palette::kSun, kSteel},
                               .drag = 3.5F});
}

/// The life gauge at the side's own end; gives its bar.
Ref<SpriteRenderer> battery(Node& root, Giocatore side) {
    Node& node = picture(root, art::battery, Order::kGround + 1, forSide(side, kBattery))->node();
    node.turned(uprightFor(side));
    // The cells get a higher order than the charge below, so the bar shows between the case and
    // the cells.
    picture(node, art::batteryCells, Order::kGround + 3);
    // Set half the bar's full width to the left, at x -2.5 for a width of 5. RobotLook later
    // changes the size and leaves this position alone.
    return picture(node, bySide(side, art::chargeRed, art::chargeBlue), Order::kGround + 2,
                   {-kCharge.x / 2, 0})
        ->setSliced(kCharge);
}

void looks(Node& node, Robot& robot) {
    const Giocatore side = robot.giocatore;
    RobotLook& look = *node.add<RobotLook>();
    roundShadow(node, kRobotRadius * 1.2F);
    // Pointer and chassis start with the same turn, so the chassis has nothing to swing towards
    // until the first input.
    robot.direzione =
        picture(node, bySide(side, art::pointerRed, art::pointerBlue))->node().turned(uprightFor(side));
    look.chassis =
        picture(node, bySide(side, art::chassisRed, art::chassisBlue))->node().turned(uprightFor(side));
    // An empty node that carries both the head and the face, so that leaning it moves them
    // together.
    look.head = node.child("Head").turned(uprightFor(side));
    look.face = picture(*look.head, art::faceKeen, Order::kPiece + 3);
    look.stars = picture(node, art::stars, Order::kAbove)->node().hidden();
    look.stars->add<Rotazione>()->rotazione = {0, 0, 5};
    // Hung on the robot's parent, because a child of the robot would travel with it.
    look.charge = battery(*node.parent(), side);
    look.motor = silentLoop(node, sound::motor);
    effects(node, look);

    robot.scriptColore = node.add<PartiDaColorare>();
    robot.scriptColore->coloreRosso = Palette::kRed;
    robot.scriptColore->coloreBlu = Color::hex(0x3F88D8);
    // The head is the one sprite listed for tinting; the chassis and pointer come as separate red
    // and blue pictures. The list and colours are filled in before Colora uses them.
    robot.scriptColore->listaSprite = {picture(*look.head, art::head, Order::kPiece + 2)};
    robot.scriptColore->Colora(side);
}

}  // namespace

Ref<Robot> fighter(Node& root, ControllerRobotArena& match, Giocatore side) {
    // The tag is what lets the other robot's collision callback recognise this one as something to
    // ram.
    Node& node = root.child("Robot").at(forSide(side, kStart)).tagged(kRobotTag);
    // No bounce: a ram is judged by the rammer's velocity after the impact, which must still point ahead.
    node.add<CircleCollider2D>(kRobotRadius)->setMaterial({.friction = 0, .bounce = 0});

    const Ref<Robot> robot = node.add<Robot>();
    // Must come before looks, which picks pictures and colours by side; otherwise both robots
    // would get the default ROSSO.
    robot->giocatore = side;
    robot->controller = match;
    // Seen from above there is no gravity, and drag does the braking. The body stays awake so that
    // a robot at rest on a hazard goes on getting stay contacts. Rotation is locked because the
    // heading is shown by the pointer and chassis alone.
    robot->myRigid = node.add<Body2D>()->setGravityScale(0).setDrag(3.2F).setCanSleep(false).lockRotation();
    // Against a drag of 3.2, a full input would settle near 38 / 3.2, about 11.9, so it is the cap
    // of 9 that sets a player's top speed.
    robot->velocita = 38;
    robot->velocitaMassima = 9;
    robot->velocitaAlternativa = 0.85F;  // Much lower, and the computer cannot get out of a blade.
    // A hazard takes 1 point at most every 0.12 seconds, so 100 points last 12 seconds or more on
    // a blade, while ten shots of 10 use them up.
    robot->tempoInvulnerabilita = 0.12F;
    robot->raggioStupidita = 2;
    robot->potenzaSpinta = 400;
    robot->tempoSpinta = 0.45F;
    robot->particelleScintille = sparks(node);
    robot->suoniRobot = anyOf(sound::hurt);
    looks(node, *robot);
    return robot;
}

}  // namespace brenvale::robot_arena
