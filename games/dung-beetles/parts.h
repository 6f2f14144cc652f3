#pragma once

#include "games/dung-beetles/ControllerStercorari.h"

namespace brenvale::dung_beetles {

// The parts of the tree.

/// The ground, the hedge and the burrows: only there to be looked at. In scenery.cpp.
void scenery(Node& root);
/// A side's beetle with its stick. In beetle.cpp.
Ref<Stercorario> beetle(Node& root, ControllerStercorari& match, Giocatore side);
/// The dung ball, and the guide zones that travel with it. In ball.cpp.
Ref<PallinaLetame> ball(Node& root, ControllerStercorari& match);
void guideZones(Node& root, const PallinaLetame& ball);
/// A ladybird bumper. In ladybird.cpp.
void ladybird(Node& root, Vec2 place, float degrees);

}  // namespace brenvale::dung_beetles
