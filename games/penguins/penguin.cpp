/*
 * Builds a playable penguin for one side and fills in the references that its rules use. The order
 * matters: the side is set before the sounds and the cheer read it, the rotation pivot exists
 * before the trail is hung on it, and both pivots exist before dress adds the body.
 */
#include "app/content/Content.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/penguins/Cheer.h"
#include "games/penguins/Content.h"
#include "games/penguins/layout.h"
#include "games/penguins/parts.h"

namespace brenvale::penguins {
namespace {

/// Red's start, in world units from the middle.
constexpr Vec2 kStart{0, -12.5F};
// The footprints in penguinBody.cpp repeat this colour as a literal, so the two have to be changed
// together.
constexpr Color kTrack = Color::hex(0xA9DCEA);

void physique(Pinguino& penguin) {
    Node& node = penguin.node();
    penguin.myRigid = node.add<Body2D>()->setGravityScale(0).setDrag(0.75F).setCanSleep(false).lockRotation();
    // One circle fills both roles, so the collider that changes material with the state is also
    // the one that a fall switches off.
    penguin.collisore = penguin.myCollider = node.add<CircleCollider2D>(kPenguinRadius);
    penguin.materialeCamminata = {.friction = 0, .bounce = 0};
    penguin.materialeScivolata = {.friction = 0, .bounce = 0.7F};
    penguin.layerBuco = kHoleLayer;

    // Enough to reach the cap at up to 144 frames a second, so that the pace is the same on any screen.
    penguin.velocitaCamminata = 900;
    penguin.velocitaMassimaCamminata = 6.2F;
    // The sidestep is not multiplied by the frame time, so this is its real speed, equal to the
    // cap on foot.
    penguin.velocitaCamminataCPU = 6.2F;
    // Well under the default, so that a weak computer's aim error can make it miss.
    penguin.velocitaScivolata = 140;
    // A slide starts at 140 and is cut to this at the next physics step. Even with an aim error of
    // 20 the speed stays above the cap, so the error changes the direction and not the pace.
    penguin.velocitaMassimaScivolata = 23;
    penguin.sogliaFermo = 0.6F;
}

void voice(Pinguino& penguin) {
    penguin.audioCamminata = silentLoop(penguin.node().child("Sound"), sound::waddle);
    // Red waddles at a slightly lower pitch than blue. The slide has no pitch of its own by side,
    // because onFrame pulls that one back to 1.
    penguin.audioCamminata->setPitch(bySide(penguin.giocatore, 0.97F, 1.04F));
    penguin.audioScivolata = silentLoop(penguin.node().child("Sound"), sound::slide);
    penguin.suoniRimbalzo = anyOf(sound::bump);
    penguin.suoniPescePreso = anyOf(sound::gulp);
    penguin.suoniCaduta = anyOf(sound::fall);
    penguin.suoniSplash = anyOf(sound::splash);
}

void marksOnTheIce(Pinguino& penguin) {
    penguin.ombra = penguin.node().child("Shadow");
    picture(*penguin.ombra, shared::art::roundShadow, Order::kShadow, {0, -0.4F})->node().scaled(1.8F);
    // Starts flat, matching the scale that the walking state gives the trail.
    penguin.pernoScia = penguin.pernoRotazione->child("Trail").scaled({1, 0, 1});
    penguin.scia = penguin.pernoScia->add<TrailRenderer>();
    penguin.scia->setLifetime(0.7F)
        .setWidths(2.1F, 1.2F)
        .setColors(kTrack, kTrack.withAlpha(0.1F))
        .setOrder(Order::kGround + 1);
}

void cheer(Pinguino& penguin) {
    const Giocatore side = penguin.giocatore;
    Node& node = penguin.node().child("Cheer");
    node.add<Cheer>(penguin);
    // A single sprite without spread, turned and sent by side so that it stands upright and rises
    // for its own player.
    particles(node, Order::kAbove + 1,
              {.sprite = bySide(side, art::plusOneRed, art::plusOneBlue),
               .burst = 1,
               .lifetime = 0.8F,
               .speed = 11,
               .size = 2.2F,
               .angle = uprightFor(side),
               .direction = forSide(side, Vec2::up()),
               .spread = 0,
               .drag = 3,
               .endScale = 1.3F,
               .fadeOut = 0.3F});
    particles(node.child("Stars"), Order::kAbove,
              {.sprite = art::star,
               .burst = 7,
               .lifetime = {0.35F, 0.55F},
               .speed = {9, 14},
               .size = {0.7F, 1.1F},
               .spin = {-300, 300},
               .drag = 4,
               .endScale = 0.4F});
}

}  // namespace

Ref<Pinguino> penguin(Node& root, ControllerPinguini& match, Giocatore side) {
    // The stick comes first, so that the penguin sees its steering in the same frame.
    const Ref<JoystickMobile> stick = screenJoystick(root, side);
    Node& node = root.child("Penguin").at(forSide(side, kStart));
    const Ref<Pinguino> penguin = node.add<Pinguino>();
    penguin->giocatore = side;
    penguin->coloreRosso = Palette::kRed;
    penguin->coloreBlu = Color::hex(0x448CE0);  // The usual blue is lost on dark feathers.
    penguin->controller = match;
    penguin->joystick = stick;
    // With an upright angle of 0 the pivot is turned by 180, so its up axis points away from the
    // middle for red. The body is turned by another 180 inside it and ends with its head up.
    penguin->pernoRotazione = node.child("Pivot").turned(180 - uprightFor(side));
    bindJoystick(*stick, penguin);
    physique(*penguin);
    voice(*penguin);
    marksOnTheIce(*penguin);
    dress(*penguin);
    cheer(*penguin);
    return penguin;
}

}  // namespace brenvale::penguins
