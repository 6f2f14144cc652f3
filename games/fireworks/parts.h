#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::fireworks {

class ControllerFireworks;
class DragoCinese;
class FireworkPowerUp;
class GirandolaRazzi;

/// A side's wheel with its rocket, its touch area and its dragon's markers. In wheel.cpp.
Ref<GirandolaRazzi> wheel(Node& root, Ref<ControllerFireworks> match, Giocatore side, Ref<Node> rockets);
/// A side's dragon, built at the world's origin. In dragon.cpp.
Ref<DragoCinese> dragon(Node& root, Giocatore side);
/// The side's wall behind its wheel, and the frame that closes the field. In field.cpp.
void wall(Node& root, Ref<GirandolaRazzi> wheel);
void frame(Node& root);
Ref<FireworkPowerUp> powerUp(Node& root);
/// What is only there to be looked at: the night sky and the town below it. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::fireworks
