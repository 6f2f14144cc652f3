#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "games/football/ControllerCalcio.h"

namespace brenvale::football {

class SquadraCalcio;

// The parts of the tree.

void scenery(Node& root);
/// The boards, the goals and their nets.
void pitch(Node& root, ControllerCalcio& match);
Ref<Node> ball(Node& root, ControllerCalcio& match);
/// A side's three players and the stick that moves them.
Ref<SquadraCalcio> squad(Node& root, ControllerCalcio& match, Giocatore side, JoystickMobile& stick);

}  // namespace brenvale::football
