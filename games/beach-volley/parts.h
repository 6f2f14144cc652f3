#pragma once

#include "games/beach-volley/ControllerCrabbyVolley.h"

namespace brenvale::beach_volley {

// The parts of the tree.

void scenery(Node& root);
/// Gulls that cheer their side's points.
void gulls(Node& root, ControllerCrabbyVolley& match);
/// The umbrella and the palms that stand on the beach until play opens.
void decorations(Node& root, ControllerCrabbyVolley& match);
void wave(Node& root, ControllerCrabbyVolley& match);
void ball(Node& root, ControllerCrabbyVolley& match);
Ref<Granchio> crab(Node& root, ControllerCrabbyVolley& match, Giocatore side);

}  // namespace brenvale::beach_volley
