/*
 * Puts the whole arena together: the controller first, since the other parts are handed to it,
 * then the view, scenery, floor, hazards and robots, and last the two joysticks that drive the
 * robots.
 */
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/stage.h"
#include "games/robot-arena/Robot.h"
#include "games/robot-arena/entry.h"
#include "games/robot-arena/layout.h"
#include "games/robot-arena/parts.h"

namespace brenvale::robot_arena {

void tree(Node& root) {
    ControllerRobotArena& match = *root.add<ControllerRobotArena>();
    // Below about 0.8 the computer decides too seldom to stop on a zone, and only swings through it.
    match.intervalloDifficoltaEasy = {0.2F, 0.4F};
    match.intervalloDifficoltaMedium = {0.88F, 0.95F};
    match.intervalloDifficoltaHard = {0.97F, 1};

    camera2D(root, kField, Color::hex(0x453A6B));
    scenery(root, match);
    arena(root, match);
    hazards(root, match);
    // Both robots must be stored before the joysticks are made, because the bindings below take
    // their references from the match.
    match.robotRosso = fighter(root, match, Giocatore::ROSSO);
    match.robotBlu = fighter(root, match, Giocatore::BLU);

    screenJoystick(root, Giocatore::ROSSO)->eventoOnKeep.bind(match.robotRosso, &Robot::Muovi);
    const Ref<JoystickMobile> blueStick = screenJoystick(root, Giocatore::BLU);
    blueStick->eventoOnKeep.bind(match.robotBlu, &Robot::Muovi);
    match.controlliGiocatoreCPU = blueStick->node();
}

}  // namespace brenvale::robot_arena
