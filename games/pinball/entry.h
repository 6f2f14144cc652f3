#pragma once

#include "app/content/startApp.h"

namespace brenvale::pinball {

/// The game's card in the menu, and its tree.
GameEntry entry();

void tree(Node& root);

}  // namespace brenvale::pinball
