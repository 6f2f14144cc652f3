#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/RobotLooks.h"
#include "games/robot-arena/arena.h"

namespace brenvale::robot_arena {
namespace {

/// Clear of the middle blade, and of the countdown's digits.
constexpr Vec2 kStart{0, -2.6F};
constexpr Vec2 kBattery{-0.6F, -7.85F};
constexpr Vec2 kCharge{5, 0.56F};
constexpr Color kSteel = Color::hex(0x8B8FA8);

Ref<ParticleEmitter> emitter(Node& parent, const ParticleStyle& style, int order) {
    return parent.child("Particles").add<ParticleEmitter>(style)->setOrder(order);
}

Ref<ParticleEmitter> sparks(Node& node) {
    return emitter(node,
                   {.sprite = art::spark,
                    .burst = 7,
                    .lifetime = {0.25F, 0.45F},
                    .speed = {5, 10},
                    .size = {0.16F, 0.28F},
                    .palette = {Palette::kSun, Color::hex(0xFFA62B), Color::white()},
                    .radius = 0.4F,
                    .drag = 4,
                    .alignsToMotion = true},
                   Order::kAbove + 5);
}

void effects(Node& node, RobotLooks& looks) {
    looks.dust = emitter(node,
                         {.rate = 30,
                          .loops = true,
                          .playsOnEnable = true,
                          .speed = {0.1F, 0.5F},
                          .size = {0.25F, 0.45F},
                          .startColor = Color::white().withAlpha(0.7F),
                          .radius = 0.45F,
                          .endScale = 0.2F},
                         Order::kShadow - 1);
    looks.smoke = emitter(node,
                          {.rate = 9,
                           .loops = true,
                           .lifetime = {0.6F, 0.9F},
                           .speed = {0.8F, 1.4F},
                           .size = {0.3F, 0.45F},
                           .startColor = Palette::kInk.withAlpha(0.45F),
                           .radius = 0.5F,
                           .endScale = 2.2F},
                          Order::kPiece + 1);
    looks.wreckage = emitter(node,
                             {.sprite = art::nut,
                              .burst = 18,
                              .lifetime = {1.2F, 1.8F},
                              .speed = {4, 12},
                              .size = {0.35F, 0.55F},
                              .spin = {-400, 400},
                              .palette = {Color::white(), Palette::kSun, kSteel},
                              .drag = 3.5F},
                             Order::kAbove + 6);
}

/// The life gauge at the side's own end; gives its bar.
Ref<SpriteRenderer> battery(Node& root, Giocatore side) {
    Node& node = picture(root, art::battery, Order::kGround + 1, forSide(side, kBattery))->node();
    node.turned(uprightFor(side));
    picture(node, art::batteryCells, Order::kGround + 3);
    return picture(node, bySide(side, art::chargeRed, art::chargeBlue), Order::kGround + 2,
                   {-kCharge.x / 2, 0})
        ->setSliced(kCharge);
}

void looks(Node& node, Robot& robot) {
    const Giocatore side = robot.giocatore;
    RobotLooks& looks = *node.add<RobotLooks>();
    roundShadow(node, kRobotRadius * 1.2F);
    robot.direzione =
        picture(node, bySide(side, art::pointerRed, art::pointerBlue))->node().turned(uprightFor(side));
    looks.chassis =
        picture(node, bySide(side, art::chassisRed, art::chassisBlue))->node().turned(uprightFor(side));
    looks.head = node.child("Head").turned(uprightFor(side));
    looks.face = picture(*looks.head, art::faceKeen, Order::kPiece + 3);
    looks.stars = picture(node, art::stars, Order::kAbove)->node().hidden();
    looks.stars->add<Rotazione>()->rotazione = {0, 0, 5};
    looks.charge = battery(*node.parent(), side);
    looks.motor = silentLoop(node, sound::motor);
    effects(node, looks);

    robot.scriptColore = node.add<PartiDaColorare>();
    robot.scriptColore->coloreRosso = Palette::kRed;
    robot.scriptColore->coloreBlu = Color::hex(0x3F88D8);
    robot.scriptColore->listaSprite = {picture(*looks.head, art::head, Order::kPiece + 2)};
    robot.scriptColore->Colora(side);
}

}  // namespace

Ref<Robot> fighter(Node& root, ControllerRobotArena& match, Giocatore side) {
    Node& node = root.child("Robot").at(forSide(side, kStart)).tagged("Player");
    // No bounce: a ram is judged by the rammer's velocity after the impact, which must still point ahead.
    node.add<CircleCollider2D>(kRobotRadius)->setMaterial({.friction = 0, .bounce = 0});

    const Ref<Robot> robot = node.add<Robot>();
    robot->giocatore = side;
    robot->controller = match;
    robot->myRigid = node.add<Body2D>()->setGravityScale(0).setDrag(3.2F).setCanSleep(false).lockRotation();
    robot->velocita = 38;
    robot->velocitaMassima = 9;
    robot->velocitaAlternativa = 0.85F;  // Much lower, and the computer cannot get out of a blade.
    robot->tempoInvulnerabilita = 0.12F;
    robot->raggioStupidita = 2;
    robot->potenzaSpinta = 400;
    robot->tempoSpinta = 0.45F;
    robot->particelleScintille = sparks(node);
    robot->suoniRobot.assign(sound::hurt.begin(), sound::hurt.end());
    looks(node, *robot);
    return robot;
}

}  // namespace brenvale::robot_arena
