#pragma once

#include "app/content/kit/popping.h"
#include "games/dance/ControllerDiscoDance.h"
#include "games/dance/Metronome.h"

namespace brenvale::dance {

/// How notes and tomatoes come and go.
inline constexpr Pop kQuickPop{.secondsIn = 0.12F, .secondsOut = 0.12F, .onEnable = true, .realTime = false};

// The parts of the tree.

/// The floor, the lights and the crowd.
void scenery(Node& root, ControllerDiscoDance& match, Metronome& metronome);

/// Gives a dancer, whose node is at its feet, its body and its moves.
void dress(GiocatoreDiscoDance& dancer);

/// A speaker at `x` on the middle line, with the notes that it sends to both sides.
Ref<Altoparlante> speaker(Node& root, ControllerDiscoDance& match, float x);

/// The pad's touch area goes under `controls`, the side's own node.
Ref<PedanaDiscoDance> pad(Node& root, Node& controls, GiocatoreDiscoDance& dancer, Direzione direction);

}  // namespace brenvale::dance
