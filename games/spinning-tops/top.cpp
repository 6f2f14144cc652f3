#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Tags.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics3d/Body3D.h"
#include "games/spinning-tops/Content.h"
#include "games/spinning-tops/TopLook.h"
#include "games/spinning-tops/layout.h"
#include "games/spinning-tops/parts.h"

namespace brenvale::spinning_tops {
namespace {

// The feel of a top, the same for both sides and for the computer.
/// World units per second squared at full stick; more makes the tops quicker off the mark.
constexpr float kAcceleration = 12;
/// Per second; more slows the tops sooner. It also slows a fallen top, which comes back with what is left of
/// its velocity, and must not be carried straight out again.
constexpr float kDrag = 0.8F;
/// Force per world unit from the middle, on a top of mass 1; more keeps the tops nearer the middle and makes
/// a fall rarer.
constexpr float kPull = 4;
/// World units per second; more lets a clash throw a top further.
constexpr float kTopSpeed = 5.5F;
/// Force per world unit between the middles in a clash; more makes every clash throw the tops apart harder.
constexpr float kClash = 150;
/// Of the speed at which the tops meet, the share with which they fly apart. Lively enough that even a weak
/// computer, which keeps nudging, can bounce a top that sits in the middle out of the arena.
constexpr float kBounce = 0.9F;
/// Degrees per second of the spinning picture; more looks livelier.
constexpr float kSpin = 900;

constexpr Vec3 kShadowOffset{0.07F, 0, -0.09F};
constexpr float kTrailSeconds = 0.35F;
constexpr float kTrailWidth = 0.8F;
constexpr float kTrailAlpha = 0.35F;

void physique(Beyblade& top) {
    Node& node = top.node();
    top.myRigidbody = node.add<Body3D>();
    top.myRigidbody->setGravityScale(0)
        .setDrag(kDrag)
        .setCanSleep(false)
        .lockPosition({.y = true})
        .lockRotation();
    top.collisore = node.add<SphereCollider3D>(kTopRadius);
    top.collisore->setMaterial({.friction = 0, .bounce = kBounce});
    top.velocita = kAcceleration;
    top.potenzaAttrazioneCentro = kPull;
    top.velocitaMassima = kTopSpeed;
    top.potenzaCollisione = kClash;
}

void look(Node& root, Beyblade& top) {
    const Giocatore side = top.giocatore;
    Node& node = top.node();
    const Color trail = colorOf(side);
    top.trailRenderer = node.child("Trail").add<TrailRenderer>();
    top.trailRenderer->setLifetime(kTrailSeconds)
        .setWidths(kTrailWidth, 0)
        .setColors(trail.withAlpha(kTrailAlpha), trail.withAlpha(0))
        .setOrder(Depth::kTrail);
    top.curvaCaduta = CurvaAnimazione::Logaritmica();
    top.spriteRotazione = node.child("Spin");
    top.velocitaRotazione = kSpin;

    const Ref<TopLook> look = node.add<TopLook>();
    look->top = top;
    look->shadow = floorPicture(node, art::topShadow, Depth::kTop - 1, kShadowOffset)->node();
    look->body.push_back(
        floorPicture(*top.spriteRotazione, bySide(side, art::topRed, art::topBlue), Depth::kTop));
    Node& face = node.child("Face").turned(Vec3{0, uprightFor(side), 0});
    look->face = floorPicture(face, art::topFace, Depth::kTop + 1)->node();
    look->dizzyFace = floorPicture(face, art::topDizzy, Depth::kTop + 1)->node();
    look->dizzyFace->setActive(false);
    look->fallenOrder = Depth::kFallen;
    look->sparks = particles(root.child("Sparks").turned(kLyingFlat), Depth::kSparks,
                             {.sprite = art::spark,
                              .lifetime = {0.2F, 0.4F},
                              .speed = {2.5F, 5},
                              .size = {0.14F, 0.24F},
                              .spin = {-400, 400},
                              .drag = 5,
                              .endScale = 0.3F});
    look->suonoCaduta = sound::fall;
    look->suonoRitorno = sound::comeback;
}

}  // namespace

Ref<Beyblade> top(Node& root, ControllerBeyBlade& match, Giocatore side) {
    // The stick comes first, so that the top sees its steering in the same frame.
    const Ref<JoystickMobile> stick = screenJoystick(root, side);
    Node& node = root.child("Top")
                     .at(atEnd(side, kRedStart))
                     .tagged(bySide(side, Tags::kGiocatoreSud, Tags::kGiocatoreNord));
    const Ref<Beyblade> top = node.add<Beyblade>();
    top->giocatore = side;
    top->controller = match;
    top->joystick = stick;
    physique(*top);
    look(root, *top);
    return top;
}

}  // namespace brenvale::spinning_tops
