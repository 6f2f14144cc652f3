#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/content/kit/worldJoystick.h"
#include "games/tanks/Content.h"
#include "games/tanks/entry.h"
#include "games/tanks/layout.h"
#include "games/tanks/parts.h"

namespace brenvale::tanks {
namespace {

/// Red's right stick, in world units from the middle; the left one mirrors it.
constexpr Vec2 kAimStick{3.55F, -9.25F};

/// `hand` is -1 for the player's left and 1 for the right. Each stick has a quarter of the screen.
Ref<Joystick> stick(Node& controls, Giocatore side, float hand, Sprite emblem) {
    const Vec2 place = forSide(side, {hand * kAimStick.x, kAimStick.y});
    const Ref<Joystick> joystick = worldJoystick(controls, side, place, quarterOf(kField, side, hand));
    picture(joystick->node(), art::stickPad, Order::kAbove);
    picture(*joystick->manopola, emblem, kStickEmblemOrder)->node().turned(uprightFor(side));
    return joystick;
}

Ref<Tank> player(Node& root, ControllerTank& match, Giocatore side) {
    const Ref<Tank> tank = vehicle(root, side);
    tank->controllerTank = match;
    tank->poolProiettili = shells(root, side);

    Node& controls = root.child("Controls");
    tank->joystick = stick(controls, side, -1, art::emblemDrive);
    tank->joystickSparo = stick(controls, side, 1, art::emblemAim);
    tank->joystickSparo->eventoOnPress.bind(tank, &Tank::OnPress);
    tank->joystickSparo->eventoOnKeep.bind(tank, &Tank::OnKeep);
    tank->joystickSparo->eventoOnRelease.bind(tank, &Tank::OnRelease);
    if (IsBlu(side)) match.controlliGiocatoreCPU = controls;
    return tank;
}

void setEnemy(Tank& tank, const Tank& enemy) {
    tank.nemico = enemy.myRigidbody;
    tank.poolSystemProiettiliAvversari = enemy.poolProiettili;
}

}  // namespace

void tree(Node& root) {
    ControllerTank& match = *root.add<ControllerTank>();
    // Any weaker and the computer's tank is a sitting target; any stronger and it hardly misses.
    match.intervalloDifficoltaEasy = {0.35F, 0.55F};
    match.intervalloDifficoltaMedium = {0.6F, 0.8F};
    match.intervalloDifficoltaHard = {0.75F, 0.9F};
    match.telecamera = camera2D(root, kField, Palette::kLeaf)->node();
    scenery(root);
    arena(root);
    match.tankRosso = player(root, match, Giocatore::ROSSO);
    match.tankBlu = player(root, match, Giocatore::BLU);
    setEnemy(*match.tankRosso, *match.tankBlu);
    setEnemy(*match.tankBlu, *match.tankRosso);
}

}  // namespace brenvale::tanks
