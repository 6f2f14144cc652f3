#pragma once

#include "app/content/Layers.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::sushi {

class ControllerSushi;
class BacchetteSushi;

/// The pieces' layer, which only the chopsticks' test and the computer's cue look at, and the cue's, which
/// meets the pieces alone.
inline constexpr Layer kPieceLayer{Layers::kFirstGameLayer};
inline constexpr Layer kCueLayer{Layers::kFirstGameLayer + 1};

/// The spinning plate, the set's places, the piece that is copied for each, and the speed blur. In plate.cpp.
void plate(Node& root, ControllerSushi& match);

/// A side's diner: its chopsticks, its press area, its mouth and the flash of an empty pinch. Blue's also
/// carries the cue that tells the computer a piece is coming. In diner.cpp.
Ref<BacchetteSushi> diner(Node& root, Ref<ControllerSushi> match, Giocatore side);

/// The table. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::sushi
