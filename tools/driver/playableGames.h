#pragma once

#include <vector>

#include "tools/driver/Soak.h"

namespace brenvale {

/// The catalogue's games with their bots. The build writes it from games/catalogue.txt.
std::vector<PlayableGame> playableGames();

}  // namespace brenvale
