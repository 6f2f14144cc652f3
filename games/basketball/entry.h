#pragma once

#include "app/content/startApp.h"

namespace brenvale::basketball {

/// The game's card in the menu, and its tree.
GameEntry entry();

void tree(Node& root);

}  // namespace brenvale::basketball
