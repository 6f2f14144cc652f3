#include "app/content/Palette.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "games/traffic/entry.h"
#include "games/traffic/parts.h"

namespace brenvale::traffic {
namespace {

/// World units a second: the road's speed, which all the traffic's speeds are shares of.
constexpr float kRoadSpeed = 12;
/// Past this x a vehicle is below the longest screen, and goes back to the top.
constexpr float kVehicleReset = 27;
/// How far right of the road's middle the camera looks, so that the right rail, not the lane beside it, lies
/// under the exit button; the scores, which would sit on the left, stay hidden.
constexpr float kViewShift = 0.6F;

void stick(Node& root, ControllerTraffico& match, const Ref<MacchininaTraffico>& car) {
    const Ref<JoystickMobile> joystick = screenJoystick(root, car->giocatore);
    // Its keep event comes in each physics step, so that the car's push does not follow the frame rate.
    joystick->onFixedUpdate = true;
    joystick->eventoOnKeep.bind(car, &MacchininaTraffico::OnJoystickKeep);
    car->joystick = joystick;
    if (IsBlu(car->giocatore)) match.controlliGiocatoreCPU = joystick->node();
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerTraffico> match = root.add<ControllerTraffico>();
    // The computer's only lever is how often it turns back to the middle. Weaker than Easy's range, it drifts
    // into the oncoming lanes after every dodge; stronger than Hard's, it would sit on the median for good.
    match->intervalloDifficoltaEasy = {0.4F, 0.55F};
    match->intervalloDifficoltaMedium = {0.55F, 0.75F};
    match->intervalloDifficoltaHard = {0.8F, 1};
    match->velocitaCorsa = kRoadSpeed;
    match->sogliaResetStrada = kRoadRepeat / 2;
    match->sogliaResetOstacoli = kVehicleReset;

    Node& camera = camera2D(root, kScreenField, Palette::kSea)->node();
    camera.setPosition(camera.position() + Vec3(toWorld(Vec2{kViewShift, 0}), 0));
    camera.turned(kViewTurn);
    match->strada = road(root);
    scenery(*match->strada);
    traffic(root, *match);
    for (const Giocatore side : kSides) match->macchinine.push_back(car(root, match, side));
    for (const Ref<MacchininaTraffico>& car : match->macchinine) stick(root, *match, car);
}

}  // namespace brenvale::traffic
