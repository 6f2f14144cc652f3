#pragma once

#include "engine/scene/Node.h"

namespace brenvale::air_hockey {

/// Each side's supporters. They fill the floor that a screen taller or wider than 9:16 shows round the table.
void fans(Node& root);

}  // namespace brenvale::air_hockey
