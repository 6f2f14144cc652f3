/*
 * Builds one side's complete car: a node with its body, engine sounds, effects and picture. The
 * two sides differ in lane, pictures, driver placing and blink rate, but not in handling. Once the
 * match runs, Macchinina sets the volume and pitch of the engine loops, and CarLook switches the
 * skid marks, dust and exhaust. Physics sits on the car's own node and the picture on a child, so
 * the look can roll and bounce without disturbing the body.
 */
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "games/racing/CarLook.h"
#include "games/racing/Content.h"
#include "games/racing/Macchinina.h"
#include "games/racing/layout.h"
#include "games/racing/parts.h"

namespace brenvale::racing {
namespace {

/// From the car's middle, each rear wheel and the exhaust, in world units.
constexpr Vec2 kRearWheel{0.27F, -0.36F};
// The heading is the up axis, so negative y lies behind the car.
constexpr Vec2 kExhaust{0, -0.56F};
/// Where each driver sits in its car's picture, in the picture's units, and how big: the single-seater's
/// cockpit is the narrower.
constexpr Vec2 kRedDriver{0, -0.12F};
constexpr Vec2 kBlueDriver{0, -0.04F};
// Multiplies with kArtScale, because the driver hangs under the body: 0.82 times 0.78 draws blue's
// helmet at about 0.64.
constexpr float kBlueDriverScale = 0.78F;
/// The pictures are drawn at this scale, to fit the body.
constexpr float kArtScale = 0.82F;
constexpr Color kDirt = Color::hex(0xD9A868);
constexpr Color kSkidMark = Color::hex(0x3A3546);

void handling(Macchinina& car) {
    car.accelerazione = 36;
    // Both cars start with this limit; the computer's is cut later, in Inizializza.
    car.velocitaMassima = 6.2F;
    car.potenzaSterzo = 0.12F;
}

Ref<TrailRenderer> skidMark(Node& node, float x) {
    const Ref<TrailRenderer> mark = node.child("Skid mark").at({x, kRearWheel.y}).add<TrailRenderer>();
    mark->setLifetime(1.4F)
        .setSpacing(0.12F)
        .setWidth(0.14F)
        .setColors(kSkidMark.withAlpha(0.45F), kSkidMark.withAlpha(0))
        .setOrder(Order::kShadow - 1);
    // Off until CarLook finds a slide fast enough and calls SetScia.
    mark->setEmitting(false);
    return mark;
}

Ref<ParticleEmitter> dust(Node& node) {
    return particles(node.child("Dust").at(kRearWheel.withX(0)), Order::kShadow - 1,
                     {.rate = 24,
                      .loops = true,
                      .lifetime = {0.4F, 0.7F},
                      .speed = {0.2F, 0.7F},
                      .size = {0.22F, 0.4F},
                      .startColor = kDirt.withAlpha(0.8F),
                      .radius = 0.25F,
                      .drag = 2,
                      .endScale = 2});
}

Ref<ParticleEmitter> exhaust(Node& node) {
    return particles(node.child("Exhaust").at(kExhaust), Order::kShadow - 1,
                     {.rate = 7,
                      .loops = true,
                      .lifetime = {0.35F, 0.55F},
                      .speed = {0.3F, 0.6F},
                      .size = {0.1F, 0.16F},
                      .startColor = Color::white().withAlpha(0.6F),
                      .direction = {0, -1, 0},
                      .spread = 25,
                      .endScale = 2.5F});
}

void looks(Node& node, Giocatore side) {
    CarLook& look = *node.add<CarLook>();
    // Hangs on the car's node rather than on the body picture, so it stays put while that rolls.
    shapedShadow(node, art::carShadow, {0.08F, -0.1F});
    look.body = node.child("Body").scaled(Vec3::one() * kArtScale);
    picture(*look.body, bySide(side, art::carRed, art::carBlue), Order::kPiece);
    Node& driver = look.body->child("Driver")
                       .at(bySide(side, kRedDriver, kBlueDriver))
                       .scaled(bySide(side, 1.F, kBlueDriverScale));
    picture(driver, bySide(side, art::helmetRed, art::helmetBlue), Order::kPiece + 1);
    look.visor = picture(driver, art::visor, Order::kPiece + 2, {0, 0.05F});
    look.faceKeen = art::visor;
    look.faceBlink = art::visorBlink;
    look.faceGlad = art::visorGlad;
    look.faceDizzy = art::visorDizzy;
    look.blinkEvery = bySide(side, 2.8F, 3.4F);
    look.dust = dust(node);
    look.exhaust = exhaust(node);
    look.bumps = sound::bump;
}

}  // namespace

Ref<Macchinina> car(Node& root, ControllerMacchinine& match, Giocatore side) {
    const Vec2 place = kStart + Vec2{bySide(side, -kLaneOffset, kLaneOffset), 0};
    Node& node = root.child(bySide(side, "Red car", "Blue car")).at(place);
    // Turns the up axis, which is the heading, toward negative y, so both cars set off downwards.
    node.setRotation(Quat::lookRotation(Vec3::forward(), Vec3::down()));
    const Ref<Macchinina> car = node.add<Macchinina>();
    car->giocatore = side;
    car->controllerMacchinine = match;
    car->myTransform = node;
    // No gravity, since it would drag the car across the track, and no turning by physics, because
    // Guida sets the heading itself and a knock would otherwise spin the car.
    car->myRigid = node.add<Body2D>()->setGravityScale(0).setDrag(4).setCanSleep(false).lockRotation();
    node.add<CapsuleCollider2D>(kCarSize)->setMaterial({.friction = 0, .bounce = 0.35F});
    // The cars start on waypoint 0, so they first make for the next.
    car->waypointDaRaggiungere = 1;
    handling(*car);

    car->sciaDx = skidMark(node, kRearWheel.x);
    car->sciaSx = skidMark(node, -kRearWheel.x);
    car->motore = silentLoop(node, sound::engine);
    car->motoreSterrato = silentLoop(node, sound::engineDirt);

    // CarLook::onCreate fetches the Macchinina from this node, so that has to be added first.
    looks(node, side);
    return car;
}

}  // namespace brenvale::racing
