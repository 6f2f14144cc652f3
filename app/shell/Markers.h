#pragma once

#include "engine/scene/Component.h"

// Components that only say what their node is.
namespace brenvale {

/// A game's card in the list.
class BottoneGioco : public Component {};
/// The node that holds the cards.
class CostruttoreMenu : public Component {};
class BuildCallback : public Component {};

}  // namespace brenvale
