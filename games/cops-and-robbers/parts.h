#pragma once

#include "games/cops-and-robbers/ControllerGuardieLadri.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"

namespace brenvale::cops_and_robbers {

// The parts of the tree.

/// The hall: its walls, pillars and desk with their shadows, and the potted palms. In hall.cpp.
void hall(Node& root, ControllerGuardieLadri& match);

/// A side's character in its starting role, steered by its stick. In character.cpp.
Ref<PersonaggioGuardieLadri> character(Node& root, ControllerGuardieLadri& match, Giocatore side,
                                       TipoGuardieLadri role);

/// The coins and banknotes, and the places where they appear. In money.cpp.
void money(Node& root, ControllerGuardieLadri& match);

/// The street round the hall. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::cops_and_robbers
