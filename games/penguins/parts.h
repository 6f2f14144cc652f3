#pragma once

#include "games/penguins/ControllerPinguini.h"

namespace brenvale::penguins {

// The parts of the tree.

void scenery(Node& root);
Ref<Pinguino> penguin(Node& root, ControllerPinguini& match, Giocatore side);
/// The body and its animations, under a penguin that has its pivot.
void dress(Pinguino& penguin);
void fish(Node& node);

}  // namespace brenvale::penguins
