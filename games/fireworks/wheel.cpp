/*
 * Assembles one side's wheel and wires it to the match. A still node carries the shadow, the hub
 * and the pass-through area, while a spinner below it carries the wheel's picture, the slot and
 * the rocket. The touch area and the dragon hang from the root instead, so the wheel's place and
 * turn do not affect them. A press in the side's half goes straight to the wheel, and one code
 * path serves both sides through helpers that place and turn things by side.
 */
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/fireworks/Content.h"
#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/DragoCinese.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/Razzo.h"
#include "games/fireworks/layout.h"
#include "games/fireworks/parts.h"

namespace brenvale::fireworks {
namespace {

/// World units: the rocket's trigger, and how far ahead of its foot it sits.
constexpr float kRocketRadius = 0.22F;
constexpr float kRocketReach = 0.35F;
/// The wheels' pass-through area reaches this far past the rim, so that a launch never meets the wheel.
constexpr float kPassMargin = 0.5F;
// Ten above the wheel clears the hub at two above, and leaves room for the exhaust one below the
// rocket and the nose one above.
constexpr int kRocketOrder = Order::kPiece + 10;
/// Where the sign that says "tap here" lies in red's half, beside the wheel and clear of the scores.
constexpr Vec2 kTapSign{2.9F, -3.5F};

// Loops from just behind the rocket's foot and blows backwards along its own axis. Being a child
// of the rocket, it turns and flies with it.
Ref<ParticleEmitter> exhaust(Node& parent) {
    return particles(parent.child("Exhaust").at({0, -0.12F}), kRocketOrder - 1,
                     {.sprite = art::spark,
                      .rate = 60,
                      .loops = true,
                      .lifetime = {0.2F, 0.4F},
                      .speed = {0.5F, 1.6F},
                      .size = {0.16F, 0.3F},
                      .palette = {Palette::kSun, Color::hex(0xFF9F2E), Palette::kCream},
                      .direction = {0, -1, 0},
                      .spread = 25,
                      .endScale = 0.2F,
                      .fadeOut = 0.5F});
}

// One burst of 36 sparks, with no rate and no loop. It hangs from the shared rockets node rather
// than the rocket, so it neither turns with the wheel nor follows the rocket's own changes.
Ref<ParticleEmitter> blast(Node& parent, Giocatore side) {
    return particles(parent.child(bySide(side, "Red blast", "Blue blast")), Order::kAbove,
                     {.sprite = art::spark,
                      .burst = 36,
                      .lifetime = {0.5F, 0.9F},
                      .speed = {2.5F, 6},
                      .size = {0.14F, 0.32F},
                      .palette = {colorOf(side), Palette::kSun, Palette::kCream},
                      .gravity = {0, -3, 0},
                      .drag = 2.5F,
                      .endScale = 0.3F,
                      .fadeOut = 0.4F});
}

// The trigger and the exhaust sit on the rocket's own node and the pictures on a child, so the art
// can be moved or hidden without touching the collider.
Ref<Razzo> rocket(Node& spinner, Giocatore side, Node& rockets) {
    Node& node = spinner.child("Rocket");
    const Ref<Razzo> rocket = node.add<Razzo>();
    rocket->velocitaRazzo = 6.5F;
    rocket->velocitaCorrezione = 1.2F;
    rocket->myTransform = node;
    // The inverted mask names what the rocket does meet: walls, dragons, power-ups and pass areas,
    // and so no other layer. The circle covers from 0.13 to 0.57 ahead of the foot.
    node.add<CircleCollider2D>(kRocketRadius)
        ->setOffset({0, kRocketReach})
        .setTrigger()
        .ignoreLayers(~LayerMask(kWallLayer, kDragonLayer, kPowerUpLayer, kPassLayer));
    rocket->mesh = node.child("Mesh");
    rocket->spriteRazzo = picture(*rocket->mesh, art::rocket, kRocketOrder, {0, 0.2F});
    picture(*rocket->mesh, art::rocketNose, kRocketOrder + 1, {0, 0.2F});
    rocket->particelleFuoco = exhaust(node);
    rocket->particelleEsplosione = blast(rockets, side);
    rocket->suonoPartenza = sound::launch;
    rocket->suoniEsplosione = {sound::bangA, sound::bangB};
    return rocket;
}

// Reads the wheel's side, which must be set before the call. Both lanes run from the same start x
// to the same end x; only their y is mirrored.
void dragonPath(Node& root, GirandolaRazzi& wheel) {
    const float lane = IsRosso(wheel.giocatore) ? kDragonLane : -kDragonLane;
    wheel.posizioneDragoSpawn = marker(root, {kDragonStartX, lane, 0});
    wheel.posizioneDragoDisattivato = marker(root, {kDragonEndX, lane, 0});
}

}  // namespace

Ref<GirandolaRazzi> wheel(Node& root, Ref<ControllerFireworks> match, Giocatore side, Ref<Node> rockets) {
    Node& node = root.child(bySide(side, "Red wheel", "Blue wheel")).at(forSide(side, kWheelPlace));
    // Turning the whole node lets both sides share local coordinates: up is straight ahead,
    // towards the rival.
    node.setLocalEuler({0, 0, uprightFor(side)});
    const Ref<GirandolaRazzi> wheel = node.add<GirandolaRazzi>();
    wheel->giocatore = side;
    wheel->controllerFireworks = match;
    wheel->container = rockets;
    wheel->suonoColpito = sound::hit;

    roundShadow(node, kWheelRadius, 0.3F);
    // Only what hangs from the spinner goes round. The slot's marker is among it, so its world
    // position follows the turn, while the hub and the shadow keep still.
    Node& spinner = node.child("Spinner");
    picture(spinner, bySide(side, art::wheelRed, art::wheelBlue), Order::kPiece);
    picture(node, art::hub, Order::kPiece + 2);
    wheel->girandola = spinner;
    wheel->incavo = marker(spinner, {0, kSlotDistance, 0});
    wheel->razzo = rocket(spinner, side, *rockets);
    wheel->razzo->girandola = wheel;

    // Rockets start inside their wheel and fly out through both wheels untouched.
    Node& pass = node.child("Pass").tagged(kPassTag).onLayer(kPassLayer);
    // Here too the mask is inverted: the area meets only the layers of the two sides.
    pass.add<CircleCollider2D>(kWheelRadius + kPassMargin)
        ->setTrigger()
        .ignoreLayers(~LayerMask(Layers::kRosso, Layers::kBlu));

    Node& controls = root.child(bySide(side, "Red controls", "Blue controls"));
    wheel->touchable = touchArea2D(controls, halfOf(kField, side));
    // The handler outlives this function, so it holds its own copy of the reference to the wheel.
    wheel->touchable->eventiTocco.onPress.bind([wheel](const Tocco&) { wheel->Premi(); });
    // The sign goes with the area, so that it hides when the computer plays the side.
    Node& sign =
        picture(wheel->touchable->node(), bySide(side, art::tapRed, art::tapBlue), Order::kGround + 6)
            ->node()
            .turned(uprightFor(side));
    sign.setPosition(forSide(side, kTapSign));

    // The dragon is built at the origin; the two markers placed next hold the ends of its
    // crossing.
    wheel->drago = dragon(root, side);
    dragonPath(root, *wheel);
    return wheel;
}

}  // namespace brenvale::fireworks
