#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/game-parts/SuonoOnCollision.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "games/pinball/Content.h"
#include "games/pinball/FlipperButton.h"
#include "games/pinball/layout.h"
#include "games/pinball/parts.h"

namespace brenvale::pinball {
namespace {

/// The motor's speeds in degrees a second: more raising speed strikes the ball harder, more lowering speed
/// drops the flipper sooner.
constexpr float kRaiseSpeed = 820;
constexpr float kLowerSpeed = 520;
/// The motor's greatest torque; more holds the flipper's speed against the ball's weight.
constexpr float kTorque = 30000;
/// In mass units; more keeps the flipper steadier when the ball lands on it.
constexpr float kMass = 8;
/// Red's right button, in world units from the middle; the others mirror it.
constexpr Vec2 kButton{4.1F, -9.1F};

/// One of the four. `hand` is -1 for the player's own left and 1 for their right.
struct Corner {
    int index;
    Giocatore side;
    float hand;

    Vec2 place(Vec2 lowerRight) const { return forSide(side, lowerRight.withX(lowerRight.x * hand)); }
};

constexpr std::array kCorners{Corner{ControllerPinball::kRossoSinistro, Giocatore::ROSSO, -1},
                              Corner{ControllerPinball::kRossoDestro, Giocatore::ROSSO, 1},
                              Corner{ControllerPinball::kBluSinistro, Giocatore::BLU, 1},
                              Corner{ControllerPinball::kBluDestro, Giocatore::BLU, -1}};

/// A round heel and a round tip, lying along +x.
std::vector<Vec2> outline() {
    std::vector<Vec2> points;
    for (const float angle : {-85.F, -45.F, 0.F, 45.F, 85.F})
        points.push_back(Vec2{kFlipperLength, 0} + rotated({kTipRadius, 0}, angle));
    for (const float angle : {85.F, 180.F, 275.F}) points.push_back(rotated({kHeelRadius, 0}, angle));
    return points;
}

Ref<HingeJoint2D> hinge(Node& node, Ref<Body2D> table, float upward) {
    node.add<Body2D>()->setMass(kMass).setGravityScale(0).setCanSleep(false);
    const float swing = 2 * kFlipperTilt * upward;
    return node.add<HingeJoint2D>()
        ->connect(table)
        .setLimits(std::min(swing, 0.F), std::max(swing, 0.F))
        .setMotor(-kLowerSpeed * upward, kTorque);
}

Ref<BraccioPinball> flipper(Node& root, Corner corner, Ref<Body2D> table) {
    const float restAngle = uprightFor(corner.side) + 90 + corner.hand * (90 + kFlipperTilt);
    Node& node = root.child("Flipper").at(corner.place(kPivot)).turned(restAngle);
    // Flipped so that the highlight is on the upper edge of all four.
    picture(node, bySide(corner.side, art::flipperRed, art::flipperBlue))
        ->setFlipY(corner.place(kPivot).x > 0);
    shapedShadow(node, art::flipperShadow, {0.07F, -0.14F, 0});
    node.add<PolygonCollider2D>(outline())->setMaterial({.friction = 0, .bounce = 0.4F});
    const Ref<SuonoOnCollision> thud = node.add<SuonoOnCollision>();
    thud->suoni = anyOf(sound::thud);
    thud->sogliaRumore = 2;

    const float upward = -corner.hand;
    const Ref<BraccioPinball> flipper = node.add<BraccioPinball>();
    flipper->vincolo = hinge(node, table, upward);
    flipper->potenzaSalita = kRaiseSpeed * upward;
    flipper->potenzaDiscesa = -kLowerSpeed * upward;
    flipper->suono = sound::flip;
    return flipper;
}

/// The picture says where to press, but the whole quarter of the screen answers.
void button(Node& controls, Corner corner, ControllerPinball& match, Ref<BraccioPinball> flipper) {
    const Sprite up = bySide(corner.side, art::buttonRed, art::buttonBlue);
    const Sprite down = bySide(corner.side, art::buttonDownRed, art::buttonDownBlue);
    picture(controls, up, Order::kPiece, corner.place(kButton))
        ->node()
        .turned(uprightFor(corner.side))
        .add<FlipperButton>(flipper, up, down);

    EventiTocco& touch = touchArea2D(controls, quarterOf(kField, corner.side, corner.hand))->eventiTocco;
    touch.onPress.bind(match, &ControllerPinball::PremiBraccio, corner.index);
    touch.onRelease.bind(match, &ControllerPinball::LasciaBraccio, corner.index);
    touch.onCancel.bind(match, &ControllerPinball::LasciaBraccio, corner.index);
}

}  // namespace

void flippers(Node& root, ControllerPinball& match, Ref<Body2D> table) {
    const Ref<Node> redControls = root.child("Red controls");
    match.controlliGiocatoreCPU = root.child("Blue controls");
    for (const Corner corner : kCorners) {
        const Ref<BraccioPinball> arm = flipper(root, corner, table);
        match.bracciPinball.at(static_cast<std::size_t>(corner.index)) = arm;
        button(*bySide(corner.side, redControls, match.controlliGiocatoreCPU), corner, match, arm);
    }
}

}  // namespace brenvale::pinball
