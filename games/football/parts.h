#pragma once

#include <array>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "games/football/ControllerCalcio.h"

namespace brenvale::football {

class SquadraCalcio;

// The parts of the tree.

/// The stands round the pitch, and the fans in them, who watch the ball.
void scenery(Node& root, ControllerCalcio& match, Node& ball);
/// The boards, the goals and their nets, which it gives by the side that defends them.
std::array<Ref<Node>, 2> pitch(Node& root);
/// The nets answer each goal.
void celebrations(Node& root, ControllerCalcio& match, std::array<Ref<Node>, 2> nets);
Ref<Node> ball(Node& root, ControllerCalcio& match);
/// A side's three players and the stick that moves them.
Ref<SquadraCalcio> squad(Node& root, ControllerCalcio& match, Giocatore side, JoystickMobile& stick);

}  // namespace brenvale::football
