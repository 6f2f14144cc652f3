#pragma once

#include "games/air-hockey/ControllerHockey.h"

namespace brenvale::air_hockey {

/// Each side's supporters, who cheer its goals. They fill the floor that a screen taller or wider than 9:16
/// shows round the table.
void fans(Node& root, ControllerHockey& match);

}  // namespace brenvale::air_hockey
