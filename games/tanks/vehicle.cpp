/*
 * Builds one side's tank under the game's root and returns it without sticks, shells or an enemy,
 * which its caller adds. The helpers fill two components on the tank's node: Tank gets its
 * handling, colliders and sounds, and TankLook the pictures and effects. Three nodes hang side by
 * side from the root: the tank, its heading and a turret mount that follows the hull. The side
 * must be stored in the Tank before the helpers run, because the colliders and the paint are
 * picked by it.
 */
#include "VelmoFramework/Scripts/interface/CopiaAttributi.h"
#include "app/content/Layers.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/tanks/Content.h"
#include "games/tanks/TankLook.h"
#include "games/tanks/effects.h"
#include "games/tanks/layout.h"
#include "games/tanks/parts.h"

namespace brenvale::tanks {
namespace {

// In world units: red's start from the middle, and from the hull's centre the gun's mouth and each track.
constexpr Vec2 kStart{0, -5};
constexpr float kMuzzleDistance = 1.1F;
constexpr float kHalfGauge = 0.55F;
constexpr Color kTrackMark = Color::hex(0xB98A4E);

// Nothing here depends on the side, so both tanks handle alike.
void handling(Tank& tank) {
    tank.vitaIniziale = 15;
    tank.accelerazione = 36;
    tank.velocitaMassima = 4.6F;
    tank.potenzaSterzo = 0.13F;
    tank.potenzaGirataTorretta = 0.35F;
    tank.sogliaSparo = 0.8F;
    tank.sogliaSchivataProiettile = 2.5F;
}

void body(Node& node, Tank& tank) {
    tank.myRigidbody = node.add<Body2D>();
    // With its rotation locked, a bump cannot spin the hull.
    tank.myRigidbody->setGravityScale(0).setDrag(6).setCanSleep(false).lockRotation();
    // Shells meet the trigger alone, or one would count twice; and only the enemy's do.
    node.add<CircleCollider2D>(kTankRadius)
        ->setMaterial({.friction = 0, .bounce = 0.2F})
        .ignoreLayers({Layers::kRosso, Layers::kBlu});
    // For red, bySide gives kBlu, and the inverted mask then ignores every layer but that one, so
    // red's own shells pass through.
    node.add<CircleCollider2D>(kTankRadius)
        ->setTrigger()
        .ignoreLayers(~LayerMask(bySide(tank.giocatore, Layers::kBlu, Layers::kRosso)));
}

void sounds(Node& node, Tank& tank) {
    tank.motore = silentLoop(node, sound::engine);
    tank.modificatoreVolumeMotore = 0.13F;
    tank.lerpVolumeMotore = 5;
    tank.suonoSparo = anyOf(sound::shot);
    tank.suonoColpito = anyOf(sound::hit);
}

// The mark fades from 0.4 alpha to nothing, and is drawn one order below the hull's shadow.
Ref<TrailRenderer> trackMark(Node& chassis, float x) {
    const Ref<TrailRenderer> mark = chassis.child("Track mark").at({x, -0.3F}).add<TrailRenderer>();
    mark->setLifetime(1.6F)
        .setSpacing(0.2F)
        .setWidth(0.28F)
        .setColors(kTrackMark.withAlpha(0.4F), kTrackMark.withAlpha(0))
        .setOrder(Order::kShadow - 1);
    return mark;
}

void hull(Node& node, Tank& tank, TankLook& look) {
    // Lays the pictures flat, with their tops along the hull's forward axis.
    Node& flat = node.child("Flat").turned(kLyingFlat);
    shapedShadow(flat, art::hullShadow, {0.08F, -0.16F});
    tank.sciaDx = trackMark(flat, kHalfGauge);
    tank.sciaSx = trackMark(flat, -kHalfGauge);
    Node& stern = flat.child("Stern").at({0, -0.62F});
    look.dust = trackDust(stern);
    tank.fumo = damageSmoke(stern);
    tank.coloreFumoBianco = Color::white().withAlpha(0.85F);
    tank.coloreFumoNero = Color::hex(0x4A4658, 0.8F);

    look.chassis = flat.child("Chassis");
    look.trackFrames = {art::tracksA, art::tracksB, art::tracksC};
    look.tracks = picture(*look.chassis, art::tracksA);
    const Sprite paint = bySide(tank.giocatore, art::hullRed, art::hullBlue);
    look.paintwork.push_back(picture(*look.chassis, paint, Order::kPiece + 1));
}

void turret(Node& mount, Tank& tank, TankLook& look) {
    const Giocatore side = tank.giocatore;
    Node& turret = mount.child("Turret");
    // The orders stack the tank from the hull's paint at +1, through barrel and dome, to the
    // commander's face at +5 and helmet at +6.
    const auto barrel =
        picture(turret, bySide(side, art::barrelRed, art::barrelBlue), Order::kPiece + 3, {0, 0.4F});
    const auto dome = picture(turret, bySide(side, art::turretRed, art::turretBlue), Order::kPiece + 4);
    look.paintwork.insert(look.paintwork.end(), {barrel, dome});
    // Starts at zero alpha, so the sight stays unseen until its colour is changed.
    look.sight = picture(turret, art::sight, Order::kShadow + 2)->setColor(colorOf(side).withAlpha(0));

    tank.torretta = turret;
    tank.torrettaMesh = dome->node();
    tank.canna = barrel->node();
    tank.posizioneDaDoveEsconoColpi = turret.child("Muzzle").at({0, kMuzzleDistance});
    // The muzzle node must be set first, since the flash is built on it.
    tank.eventoSparo.bind(muzzleFlash(*tank.posizioneDaDoveEsconoColpi), &ParticleEmitter::play);
}

// The face hangs from the mount and not from the turret node, so it stays upright while the turret
// turns; the helmet is the face's child and moves with it.
void commander(Node& mount, Giocatore side, TankLook& look) {
    look.faces = {art::faceCalm, art::faceBlinking, art::faceAiming,
                  art::faceHurt, art::faceDazed,    art::faceCheering};
    // Unequal periods keep the two commanders from blinking in step.
    look.blinkEvery = bySide(side, 2.7F, 3.3F);
    look.commander = picture(mount, art::faceCalm, Order::kPiece + 5);
    picture(look.commander->node(), bySide(side, art::helmetRed, art::helmetBlue), Order::kPiece + 6);
}

/// Rides on the hull without turning with it, so that steering never spoils the aim.
Node& turretMount(Node& root, Node& hull, Giocatore side) {
    // Mount and hull share a parent, so the hull's local position puts the mount right over it.
    Node& mount = root.child("Turret mount").at(hull.localPosition()).turned(uprightFor(side));
    const Ref<CopiaAttributi> follower = mount.add<CopiaAttributi>();
    follower->target = hull;
    follower->scala = follower->rotazione = false;
    return mount;
}

}  // namespace

Ref<Tank> vehicle(Node& root, Giocatore side) {
    Node& node = root.child("Tank").at(forSide(side, kStart));
    // Points the node's forward axis along the field, up for red, which is why the pictures need
    // the Flat node.
    node.setLocalRotation(Quat::lookRotation(forSide(side, Vec2::up()), Vec3::back()));
    Tank& tank = *node.add<Tank>();
    tank.giocatore = side;
    // A child of the root, so turning the hull does not turn it.
    tank.direzione = root.child("Heading");
    handling(tank);
    body(node, tank);
    sounds(node, tank);

    Node& mount = turretMount(root, node, side);
    const Ref<TankLook> look = node.add<TankLook>();
    look->tank = tank;
    look->sparks = hitSparks(mount);
    look->blast = finalBlast(mount);
    look->blastSound = sound::blast;
    tank.eventoColpito.bind(look, &TankLook::flinch);
    hull(node, tank, *look);
    turret(mount, tank, *look);
    commander(mount, side, *look);
    return tank;
}

}  // namespace brenvale::tanks
