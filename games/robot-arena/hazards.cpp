/*
 * Builds the three kinds of arena hazard (spinning blades, laser turrets and cannons) and hands
 * the controller one pool of each. A builder puts the component on its node, fills in its
 * settings, then adds the pictures, triggers, sounds and clips that the component's fields refer
 * to. Lengths come from layout.h, so the warning line, the beam and its trigger agree. Each kind
 * flashes a sign on the ground and pops up whenever its node is enabled.
 */
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/robot-arena/BurstsOnWall.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/ControllerRobotArena.h"
#include "games/robot-arena/ProiettileTorrettaCannone.h"
#include "games/robot-arena/layout.h"
#include "games/robot-arena/parts.h"

namespace brenvale::robot_arena {
namespace {

constexpr int kSignOrder = Order::kGround + 5;
constexpr int kBladeOrder = Order::kShadow - 10;  // Robots ride over the blades, shadow and all.
constexpr int kBeamOrder = Order::kShadow + 5;
constexpr int kTurretOrder = Order::kAbove;
constexpr Vec3 kShadowOffset{0.08F, -0.16F};
constexpr Color kShadow = Color::black().withAlpha(0.2F);
constexpr Color kLaser = Color::hex(0xE85BD6);
// From a turret's middle up to its mouth. The aiming line, the beam, the flash and the cannon's
// Muzzle node all start here, so a turret picture of another length needs a new value.
constexpr float kMuzzle = 1.15F;

// Measured from the muzzle, not from the post. The post (4.7, 6.1) and the aim (-0.8, -6.5) are
// about 13.75 apart, which leaves 12.6. The other posts mirror this one, so one length serves them
// all.
float lineOfFire() {
    return distance(kPost, kAim) - kMuzzle;
}

/// Pops up when taken from the pool, and shrinks away before it goes back.
void popsUp(Node& node) {
    Transizione& pop = popping(node, {.springsIn = true, .onEnable = true});
    pop.animazioneEntrata.SUONO = true;
    pop.animazioneEntrata.suono.suono = anyOf(sound::hatch);
}

/// Shows for a moment where a hazard is about to strike.
void flashes(SpriteRenderer& sign, float seconds) {
    // With `seconds` at 1 the sign stays full until 0.3, dips to 0.4 at 0.5, is full again at 0.75
    // and gone at 1. Playing on enable repeats this each time a pooled node is used again.
    ClipPlayer& player = *sign.node().add<ClipPlayer>();
    player.playsOnEnable = true;
    player.add(
        Clip("Flash", seconds)
            .fade(sign,
                  {{0, 1}, {0.3F * seconds, 1}, {0.5F * seconds, 0.4F}, {0.75F * seconds, 1}, {seconds, 0}}));
}

// The picture is placed by its middle, so half the length is added to the muzzle: 1.15 + 6.3 puts
// it about 7.45 up the turret's own axis.
void aimingLine(Node& turret, Color color, float seconds) {
    SpriteRenderer& line = *picture(turret, art::aimingLine, kSignOrder, {0, kMuzzle + lineOfFire() / 2});
    flashes(line.setTiled({line.size().x, lineOfFire()}).setColor(color), seconds);
}

void blade(Node& node) {
    LamaRotante& saw = *node.add<LamaRotante>();
    saw.velocitaMassima = 640;
    saw.velocitaUscitaLame = 0.3F;
    saw.velocitaInizioRotazione = 0.4F;
    saw.offsetOmbra = kShadowOffset;
    saw.suonoEstrazione = sound::unfold;
    saw.suonoGirata = silentLoop(node, sound::saw);

    saw.ombra = node.child("Shadow");
    // Four layers rise in steps of one: blade shadow, blade, hub shadow, hub. The hub's shadow
    // thus falls on the blade, and even the hub stays 8 below Order::kShadow.
    saw.ombraLame = picture(*saw.ombra, art::blade, kBladeOrder - 1)->setColor(kShadow).node();
    // The tag and the trigger belong on the same node, so that whatever touches the trigger finds
    // the tag there.
    saw.lame = picture(node, art::blade, kBladeOrder)->node().tagged(kHazardTag);
    saw.lame->add<CircleCollider2D>(kBladeRadius)->setTrigger();
    saw.ombraBullone = picture(node, art::hub, kBladeOrder + 1)->setColor(kShadow).node();
    picture(node, art::hub, kBladeOrder + 2);
    flashes(*picture(node, art::warning, kSignOrder), 0.65F);
    popsUp(node);
}

/// Of full length at scale 1, from its node upwards.
Node& beam(Node& turret) {
    Node& beam = turret.child("Beam").at({0, kMuzzle});
    SpriteRenderer& light = *picture(beam, art::beam, kBeamOrder, {0, lineOfFire() / 2});
    // The picture is 0.4 longer than the trigger, 0.2 past each end, so its tips do no harm.
    light.setSliced({light.size().x, lineOfFire() + 0.4F});
    light.node().tagged(kHazardTag).add<BoxCollider2D>(Vec2{kBeamWidth, lineOfFire()})->setTrigger();
    return beam;
}

Node& scorch(Node& beam) {
    // A child of the beam, so it stays on the far end while the clips scale the beam.
    Node& tip = beam.child("Scorch").at({0, lineOfFire()});
    particles(tip, kTurretOrder,
              {.sprite = art::spark,
               .rate = 45,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {0.2F, 0.35F},
               .speed = {2, 5},
               .size = {0.14F, 0.24F},
               .palette = {kLaser, Color::white()},
               .direction = Vec3::down(),
               .spread = 80,
               .alignsToMotion = true});
    return tip;
}

void beamClips(Node& node, TorrettaLaser& turret) {
    Node& ray = beam(node);
    Node& tip = scorch(ray);
    // Both names must equal those of the clips added below.
    turret.animazioneEntrata = "On";
    turret.animazioneUscita = "Off";
    turret.animazione = node.add<ClipPlayer>();
    // On reaches full length at 0.2 seconds, 1.4 times too wide, and settles by 0.3. The scorch
    // waits for that 0.2, when the beam has arrived. Off keeps the length and narrows the beam to
    // nothing, with the scorch gone at once.
    turret.animazione
        ->add(Clip("On", 0.3F)
                  .squash(ray, {{0, {0.5F, 0}}, {0.2F, {1.4F, 1}}, {0.3F, {1, 1}}})
                  .show(tip, {{0, false}, {0.2F, true}}))
        .add(Clip("Off", 0.25F).squash(ray, {{0, {1, 1}}, {0.25F, {0, 1}}}).show(tip, {{0, false}}));
    // No clip has played on a new turret, so without these two lines the beam and its sparks would
    // show during the warning.
    ray.setLocalScale({});
    tip.hidden();
}

void laser(Node& node) {
    TorrettaLaser& turret = *node.add<TorrettaLaser>();
    turret.suonoShot = sound::laserOn;
    turret.suonoRicarica = sound::laserOff;
    turret.suonoLoop = silentLoop(node, sound::laserHum);

    // The shaker sits on the picture's node, not the turret's, so the beam does not shake with it.
    turret.shaker = picture(node, art::laser, kTurretOrder)->node().add<Shaker>();
    turret.shaker->attivo = false;
    turret.shaker->usaCostante = true;
    turret.shaker->intensitaCostante = 0.05F;
    turret.shaker->modificatoreIntensita = {1, 1, 0};

    turret.particelle = particles(
        node.child("Flash").at({0, kMuzzle}), kTurretOrder + 1,
        {.burst = 16, .speed = {2, 6}, .palette = {kLaser, Color::white()}, .spread = 70, .drag = 4});
    beamClips(node, turret);
    aimingLine(node, kLaser, 1);
    popsUp(node);
}

void shot(Node& node) {
    ProiettileTorrettaCannone& ball = *node.tagged(kShotTag).add<ProiettileTorrettaCannone>();
    ball.velocita = 10;
    ball.offset = kShadowOffset * 2;
    ball.ombra = picture(node, art::shot, Order::kShadow)->setColor(kShadow).node();
    // The ball lies below the turret and its trail lower still, so a shot comes out from under the
    // barrel.
    picture(node, art::shot, kTurretOrder - 2);
    node.add<CircleCollider2D>(0.28F)->setTrigger();
    node.add<BurstsOnWall>();
    node.add<TrailRenderer>()
        ->setLifetime(0.2F)
        .setWidths(0.62F, 0.05F)
        .setColors(Color::hex(0xFFA62B), Palette::kSun.withAlpha(0.2F))
        .setOrder(kTurretOrder - 3);
}

void cannon(Node& node) {
    TorrettaCannone& turret = *node.add<TorrettaCannone>();
    turret.sogliaSparo = 0.9F;
    turret.suonoCannone = sound::cannon;
    turret.modelloProiettile = node.child("Shot", shot).hidden();
    turret.boccaCannone = node.child("Muzzle").at({0, kMuzzle});

    turret.squash = picture(node, art::cannon, kTurretOrder)->node().add<SquashStretch>();
    turret.squash->isPlaying = false;
    turret.squash->velocita = 3.5F;
    turret.squash->modificatore = 1.3F;
    aimingLine(node, Color::hex(0xE8901A), 1.2F);
    popsUp(node);
}

}  // namespace

void hazards(Node& root, ControllerRobotArena& match) {
    // Five blades suffice for the fullest layout, one on each safe zone.
    match.poolLameRotanti = poolOf(root, "Blade", blade, 5);
    match.poolLaser = poolOf(root, "Laser", laser, 2);
    match.poolCannoni = poolOf(root, "Cannon", cannon, 2);
}

}  // namespace brenvale::robot_arena
