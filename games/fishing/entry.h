#pragma once

#include "app/content/startApp.h"

namespace brenvale::fishing {

/// The game's card in the menu, and its tree.
GameEntry entry();

void tree(Node& root);

}  // namespace brenvale::fishing
